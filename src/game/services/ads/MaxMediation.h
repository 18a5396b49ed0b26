#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "game/services/ads/BackOff.h"
#include "game/services/ads/SdkState.h"
#include "platform/AdMediation.h"

namespace ribbon {

class AdsControl;

/// The game's one client of the mediation SDK, in either mode. It keeps an interstitial, a rewarded and an app-open ad
/// loaded, owns that SDK's banner, and hears each of its events once however often it is initialised.
class MaxMediation : public Component {
public:
    using AdFormat = platform::AdFormat;

    MaxMediation(Node& node, AdsControl& ads) : Component(node), ads(ads) {}

    /// Starts the SDK unless it has ever been started. Later loads take their units from the newest configuration, and
    /// an ad loaded for a unit that it no longer names is replaced.
    void Init();
    /// Starts the SDK again when its start failed.
    void ReInit();
    SdkState State() const { return state; }

    void Load(AdFormat format);
    bool IsReady(AdFormat format) const;
    /// What the loaded ad will pay, in US dollars for a thousand impressions.
    double Value(AdFormat format) const;
    void Show(AdFormat format);
    void SetBannerShown(bool shown);

    /// An ad has loaded, and its value is known.
    Signal<AdFormat> onLoaded;

private:
    struct Stock {
        std::string unitId; ///< of the ad that was loaded last
        double revenue = 0; ///< US dollars for one impression
        BackOff retries;
    };

    void Awake() override;

    void StartSdk();
    void PrepareUnits();
    bool IsSideBySide() const;
    /// The side-by-side mode may take its app-open ads from the other SDK.
    bool ServesOpenAds() const;
    const std::string& UnitOf(AdFormat format) const;

    void OnLoaded(const platform::MediatedAd& ad);
    void OnLoadFailed(AdFormat format, const std::string& code);
    void OnEnded(AdFormat format, bool wasShown);
    void OnPaid(const platform::MediatedAd& ad) const;

    AdsControl& ads;
    SdkState state = SdkState::NotStarted;
    std::map<AdFormat, Stock> stocks;
    bool hasBanner = false;
    bool isShowingBanner = false;
};

} // namespace ribbon
