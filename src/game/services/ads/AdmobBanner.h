#pragma once

#include "engine/scene/Component.h"
#include "game/services/ads/BackOff.h"
#include "platform/AdNetwork.h"

namespace ribbon {

class AdsControl;

/// The network SDK's banner, in either mode.
class AdmobBanner : public Component {
public:
    AdmobBanner(Node& node, const AdsControl& ads) : Component(node), ads(ads) {}

    /// Does nothing when the configuration names no unit for it.
    void LoadBannerAdMob();
    /// Holds for a banner that is yet to load, too.
    void SetShown(bool shown);

private:
    void CreateBannerView();

    const AdsControl& ads;
    std::shared_ptr<platform::NetworkBanner> bannerView;
    BackOff retries;
    bool isShowing = false;
};

} // namespace ribbon
