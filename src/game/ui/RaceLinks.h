#pragma once

#include <functional>

namespace ribbon {

/// Steps of the race's routes that belong to other screens: the garage, and those still to come: the home screen,
/// the boss stage's intro and results, the slot machine and the buy-a-new-car rules. Each screen fills in its own when
/// it is made; until then a route goes on as if the step did not apply, so a boss race opens on the HUD and ends on the
/// usual results.
struct RaceLinks {
    std::function<void()> homeAppear;                   ///< HomeUI.Appear; unset, home is the next race's start
    std::function<void()> homeDisappear;                ///< HomeUI.DisApeear
    std::function<void()> closeGarageForRace;           ///< GaraUIManager.Close(false): to the race, not home
    std::function<void()> showBossIntro;                ///< UiBossInfo.Show
    std::function<void()> hideBossResults;              ///< UIEndGameBoss.Hide
    std::function<void(int pos)> showBossResults;       ///< UIEndGameBoss.Show
    std::function<void(float seconds)> setBossRaceTime; ///< UIEndGameBoss.timeRacePlayer
    std::function<void(bool isWin)> showHomeFromBoss;   ///< HomeUI.ShowFromBoss
    std::function<void()> showLuckyMachine;             ///< UILuckyMachine.Show
    std::function<bool()> canShowBuyNewCar;             ///< DataSuggestBuyCarManager.CanShow
    /// HomeUI.IsUpdateAnimUIMap and IsUpdateStatsMap: what the home track plays at the next arrival
    std::function<void(bool isStageOpened, bool isStatsImproved)> markMapTrack;
};

} // namespace ribbon
