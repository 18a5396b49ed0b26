#pragma once

#include "game/core/SingletonAbstract.h"
#include "game/data/ModeGame.h"
#include "game/services/AdPlacements.h"
#include "game/services/AnalyticsEnums.h"

namespace ribbon {

/// The analytics event logger, with one operation an event. Its callers decide when an event is due; it knows what
/// each is called and what it carries.
class FirebaseCtrl : public DontDestroySingletonAbstract<FirebaseCtrl> {
public:
    using DontDestroySingletonAbstract::DontDestroySingletonAbstract;

    // Starting and moving about
    void OpenGameNormal();
    void OpenGameFromNotification();
    void LogTrackingSession();
    void LogEventScreenHome();
    void LogEventScreenShop();
    void LogEventActionUser(ActionScreen action);

    // Races. `level` is the stage's number.
    void LogEventGamePlay(int level);
    void LogEventGamePlayLevel(int level);
    void LogEventGameEnd(int level);
    void LogEventGamePlayWin(int level);
    void LogEventGamePlayLose(int level);
    void LogEventLevel(int level, ActionInLevel action);
    /// `duration` is in seconds of game time.
    void LogEventLevel(int level, ActionInLevel action, double duration);
    void LogEventCheckPoint(int level, int checkpoint);
    void LogEventNitro(int level, int countNitro, int checkpoint);
    /// `pos` is the finishing place, counted from 0.
    static ActionInLevel GetActionInLevel(int pos, bool isBoss);

    // Special modes. `level` is the kart mode's stage counter.
    void LogEventMission(ActionInMission action);
    void LogEventGamePlaySuperKart(int level, int pos, ActionLevel action);
    void LogEventActionSuperKart(int level, ActionSuperKart action);
    void LogEventGameDestroyTank(ActionLevel action);
    /// `step` counts from 1.
    void LogEventOpenChest(ModeGame mode, int step);

    // Ads and the garage
    void LogEventAds(Ads_type type, AdPosRw position);
    void LogEventAds(Ads_type type, AddButton placement);
    void LogEventShowAdsCar();
    void LogEventBuyCar(MethodShow method, BuyValue value);
    void LogEventTryCar(BuyValue value, const std::string& carName);

    // Features. `level` is the player's level.
    void LogEventDailyDiscount(int level, ActionDailyDiscount action);
    void LogStackPackDailyDiscount(int step);
    void LogEventLuckyMachine(int level, ActionLuckyMachine action);
    void LogEventLuckyMachineStatus(int level, ActionLuckyMachine action);
    void LogEventQuest(int level, int point);

    /// Sets the two user properties that go before most events.
    static void LogProperties();
    /// Whole days since the game was first started.
    static int GetDay();
    /// Each of these counts one more and returns the total.
    static int GetCountRW();
    static int GetCountFA();
    static int GetCountPlay();
};

} // namespace ribbon
