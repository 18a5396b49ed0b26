#pragma once

#include <functional>

namespace ribbon {

/// Steps of the race's routes that belong to other screens: the garage, the home screen and the
/// buy-a-new-car rules. Each screen fills in its own when it is made; until then a route goes on as if the step did not
/// apply.
struct RaceLinks {
    std::function<void()> homeAppear;                 ///< HomeUI.Appear; unset, home is the next race's start
    std::function<void()> homeDisappear;              ///< HomeUI.DisApeear
    std::function<void()> closeGarageForRace;         ///< GaraUIManager.Close(false): to the race, not home
    std::function<void(bool isWin)> showHomeFromBoss; ///< HomeUI.ShowFromBoss
    std::function<bool()> canShowBuyNewCar;           ///< DataSuggestBuyCarManager.CanShow
    /// HomeUI.IsUpdateAnimUIMap and IsUpdateStatsMap: what the home track plays at the next arrival
    std::function<void(bool isStageOpened, bool isStatsImproved)> markMapTrack;
};

} // namespace ribbon
