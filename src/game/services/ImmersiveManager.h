#pragma once

#include "game/core/SingletonAbstract.h"
#include "platform/NativeAds.h"

namespace ribbon {

/// The screens that carry a native ad.
enum class NativePlace { home, gamePlay, endGame, selectMap, garage };

/// Keeps the five native-ad holders filled: each is fetched when the game scene starts and again a while after each of
/// its impressions. These ads follow neither the placement rules nor the interval between interstitials.
class ImmersiveManager : public SingletonAbstract<ImmersiveManager> {
public:
    using SingletonAbstract::SingletonAbstract;

    platform::NativeAdHolder& Holder(NativePlace place) const { return *places[static_cast<size_t>(place)].holder; }

    /// For what opens over the garage.
    void SetHideAdsGarage(bool isHide) const { Holder(NativePlace::garage).SetHidden(isHide); }

private:
    struct Place {
        std::shared_ptr<platform::NativeAdHolder> holder;
        Tween refetch;
    };

    void LateAwake() override;

    std::array<Place, 5> places;
};

} // namespace ribbon
