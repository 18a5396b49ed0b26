#pragma once

#include "game/services/ads/MediationMode.h"
#include "game/services/ads/NetworkAdSlot.h"

namespace ribbon {

/// The floor-waterfall mode. It asks the network SDK for its dearest unit first and steps down until one fills; that
/// ad is always preferred, and the mediation SDK serves when there is none.
class AdmobAutoFloorManager : public MediationMode {
public:
    using MediationMode::MediationMode;

    void Init() override;
    void ReInit() override;
    bool GetFA() const override { return IsReady(interstitial); }
    bool GetRW() const override { return IsReady(rewarded); }
    bool IsOpenAdReady() const override;
    void ShowForceAds() override;
    void ShowRewarded() override;
    void ShowOpenAd() override;

private:
    struct Waterfall {
        NetworkAdSlot slot;
        size_t indexInList = 0; ///< steps down from the highest floor
    };

    void OnNetworkReady() override;

    /// One step of the walk.
    void CallLoad(Waterfall& waterfall);
    bool IsReady(const Waterfall& waterfall) const;
    void Show(const Waterfall& waterfall);

    Waterfall interstitial{{ads, platform::AdFormat::interstitial, "", [this] { CallLoad(interstitial); }}};
    Waterfall rewarded{{ads, platform::AdFormat::rewarded, "", [this] { CallLoad(rewarded); }}};
};

} // namespace ribbon
