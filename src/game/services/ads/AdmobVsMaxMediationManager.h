#pragma once

#include <optional>

#include "game/services/AnalyticsEnums.h"
#include "game/services/ads/BackOff.h"
#include "game/services/ads/MediationMode.h"
#include "game/services/ads/NetworkAdSlot.h"

namespace ribbon {

/// The side-by-side mode. For every ad that the mediation SDK loads, it loads the network unit whose floor lies just
/// above that ad's value, and later shows whichever of the two is worth more. An interstitial that is worth at least
/// as much as the rewarded ad is shown in its place, and earns the reward by being closed.
///
/// Every value here is in US dollars for a thousand impressions.
class AdmobVsMaxMediationManager : public MediationMode {
public:
    using MediationMode::MediationMode;

    void Init() override;
    void ReInit() override;
    bool GetFA() const override { return Best(interstitial).has_value(); }
    bool GetRW() const override { return Best(rewarded) || GetFA(); }
    bool IsOpenAdReady() const override;
    void ShowForceAds() override;
    void ShowRewarded() override;
    void ShowOpenAd() override;

private:
    using AdFormat = platform::AdFormat;

    /// The network's answer to the mediation SDK's ad of one format.
    struct Challenger {
        NetworkAdSlot slot;
        double floor = 0; ///< of the unit chosen last
        bool isReloading = false;
    };

    struct Candidate {
        const Challenger* challenger;
        bool isNetwork;
        double value;
    };

    void Awake() override;
    void OnNetworkReady() override;

    /// Loads the lowest floor that beats `value` by the configured margin, or else the highest there is.
    void Challenge(Challenger& challenger, double value, bool withBenchmark);
    Routine Reload(Challenger& challenger);
    void LoadOpenAds();

    /// The more valuable of the two SDKs' ready ads. A tie goes to the network.
    std::optional<Candidate> Best(const Challenger& challenger) const;
    void Show(const Candidate& candidate);

    const std::string source = NameOf(AdRevenueSourceAdjust::admob_sdk);
    Challenger interstitial{{ads, AdFormat::interstitial, source, [this] { Run(Reload(interstitial)); }}};
    Challenger rewarded{{ads, AdFormat::rewarded, source, [this] { Run(Reload(rewarded)); }}};
    NetworkAdSlot appOpenAdAdmob{ads, AdFormat::appopen, source, [this] { LoadOpenAds(); }};
    BackOff openAdsRetries;
    int countDestroyRWLessFA = 0; ///< poor rewarded ads thrown away in a row
};

} // namespace ribbon
