#pragma once

#include "engine/scene/Component.h"
#include "game/services/ads/SdkState.h"

namespace ribbon {

class AdmobBanner;
class AdsControl;
class MaxMediation;

/// One way of choosing between the two SDKs' ads. Both ways use the mediation SDK alike, and differ in how they load
/// the network SDK's units and in which ready ad they prefer.
///
/// The facade calls a show only when the matching test holds and no other ad is up, so a show always shows something.
class MediationMode : public Component {
public:
    MediationMode(Node& node, AdsControl& ads, MaxMediation& maxMediation, AdmobBanner& admobBanner)
        : Component(node), ads(ads), maxMediation(maxMediation), admobBanner(admobBanner) {}

    /// Takes up the facade's configuration, at start-up and after every later fetch.
    virtual void Init() = 0;
    /// On regaining focus: starts again what failed to start.
    virtual void ReInit() = 0;

    virtual bool GetFA() const = 0;
    /// Whether anything can serve a request for a reward.
    virtual bool GetRW() const = 0;
    virtual bool IsOpenAdReady() const = 0;

    virtual void ShowForceAds() = 0;
    virtual void ShowRewarded() = 0;
    virtual void ShowOpenAd() = 0;

protected:
    void InitAdmobSDK();
    virtual void OnNetworkReady() = 0;

    AdsControl& ads;
    MaxMediation& maxMediation;
    SdkState network = SdkState::NotStarted;

private:
    AdmobBanner& admobBanner;
};

} // namespace ribbon
