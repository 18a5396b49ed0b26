#pragma once

#include "engine/ui/Widgets.h"
#include "game/services/ImmersiveManager.h"

namespace ribbon {

/// A screen's room for its native ad, drawn by the kit's NativeAd. It shows nothing while its holder is empty or
/// hidden.
class NativeAdSlot : public Widget {
public:
    NativeAdSlot(Widget& parent, std::string name, NativePlace place);

private:
    void LateUpdate() override { Refresh(); }
    void OnDisable() override { Refresh(); }

    void Refresh();

    Group card{*this, "card"};
    Image imgIcon{card, "imgIcon"};
    Text txtHeadline{card, "txtHeadline"};
    Text txtBody{card, "txtBody"};

    NativePlace place;
};

} // namespace ribbon
