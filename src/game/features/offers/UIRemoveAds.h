#pragma once

#include "game/ui/AnimatedScreen.h"

namespace ribbon {

/// The offer behind home's no-ads button: no more interstitials, app-open ads or banner, for good. Rewarded ads stay,
/// since the player asks for each. Declining, or closing, changes nothing.
class UIRemoveAds : public AnimatedScreen {
public:
    UIRemoveAds() : AnimatedScreen("UIRemoveAds") {}

    void Show();

private:
    void OnClickBuy();
    void OnClickClose();
    void OnHideDone() override;

    Button btnBuy{*this, "btnBuy", [this] { OnClickBuy(); }};
    Button btnClose{*this, "btnClose", [this] { OnClickClose(); }};
    bool isAsking = false; ///< the store is asking the player
};

} // namespace ribbon
