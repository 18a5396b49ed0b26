// The special modes' day: a mode done today stays done until local midnight, across the ends of months and years and
// the changes of summer time, and a clock set back does not open it early. Then the missions hub by taps: its cards,
// the ad that lifts the day's lock, the start of a mode and home's Play in the special run's layout.

#include <gmock/gmock.h>

#include "game/cars/CarRender.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataModeGameController.h"
#include "game/data/Rewards.h"
#include "game/features/chests/DataChestReward.h"
#include "game/features/energy/EnergySystem.h"
#include "game/features/missions/UIMission.h"
#include "game/features/missions/UIPopupMission.h"
#include "game/home/HomeFixture.h"
#include "game/race/car/CarController.h"
#include "game/raceflow/GameManager.h"
#include "game/raceflow/UIMainGameplay.h"
#include "support/Harness.h"
#include "support/TimeZone.h"

namespace ribbon {
namespace {

// Works on the mode data alone, in a bare scene without home or stored progress.
class ModeDayTest : public EngineTest {
protected:
    // Added while the fixture is constructed, so each test gets a fresh component with no mode
    // done.
    DataModeGameController& modes = TestScene().Add<DataModeGameController>("DataModeGameController");
};

// The lock goes by the local calendar date, not by 24 hours: a mode done at 23:59 opens one minute
// later, while one done at 01:00 is still shut at 23:59 that day.
TEST_F(ModeDayTest, AModeDoneTodayOpensAgainAtLocalMidnight) {
    struct Case {
        const char* name;
        const char* zone;
        DateTime done;
        DateTime now;
        ModeDay expected;
    };
    // A done time that lies ahead of the clock also counts as done, which is what keeps a clock
    // set back a day from opening the mode. A default DateTime stands for never done.
    const Case cases[] = {
        {"a minute before midnight", "UTC", DateTime(2030, 1, 15, 23, 59), DateTime(2030, 1, 15, 23, 59, 59),
         ModeDay::DoneAdReset},
        {"at midnight", "UTC", DateTime(2030, 1, 15, 23, 59), DateTime(2030, 1, 16), ModeDay::Playable},
        {"into a new month", "UTC", DateTime(2030, 1, 31, 22), DateTime(2030, 2, 1, 0, 0, 1), ModeDay::Playable},
        {"on the last of February", "UTC", DateTime(2030, 2, 28, 8), DateTime(2030, 2, 28, 23, 30),
         ModeDay::DoneAdReset},
        {"into a new year", "UTC", DateTime(2029, 12, 31, 23), DateTime(2030, 1, 1), ModeDay::Playable},
        {"the night the clocks go forward", "Europe/Berlin", DateTime(2030, 3, 30, 23, 30),
         DateTime(2030, 3, 31, 3, 30), ModeDay::Playable},
        {"the day the clocks go forward", "Europe/Berlin", DateTime(2030, 3, 31, 1), DateTime(2030, 3, 31, 23, 59),
         ModeDay::DoneAdReset},
        {"the hour that comes twice", "Europe/Berlin", DateTime(2030, 10, 27, 2, 30), DateTime(2030, 10, 27, 23),
         ModeDay::DoneAdReset},
        {"after the day the clocks go back", "Europe/Berlin", DateTime(2030, 10, 27, 2, 30), DateTime(2030, 10, 28),
         ModeDay::Playable},
        {"a clock set back a day", "UTC", DateTime(2030, 1, 16, 10), DateTime(2030, 1, 15, 12), ModeDay::DoneAdReset},
        {"never done", "UTC", DateTime(), DateTime(2030, 1, 15, 12), ModeDay::Playable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In place before the clock is set and alive through the check, because both times of a
        // case are local to this zone.
        const TimeZone zone(c.zone);
        SetNow(c.now);
        // The tank's record has the same type as the kart's, hence the field name. An empty reset
        // time means the ad is unused, so a locked day reads DoneAdReset and not Done.
        modes.timeDestroyTankData = {.timeResetMode = DateTime(), .timeDoneSuperKart = c.done};
        EXPECT_EQ(modes.Day(ModeGame::DestroyTank, 12), c.expected);
    }
}

TEST_F(ModeDayTest, TheAdLiftsTheLockOnceADayAndTheLevelKeepsAModeShut) {
    SetNow(DateTime(2030, 1, 15, 9));
    // The kart mode opens at level 15 exactly. The level is passed in with each question and is
    // not kept by the component.
    EXPECT_EQ(modes.Day(ModeGame::SuperKart, 14), ModeDay::Locked);
    EXPECT_EQ(modes.Day(ModeGame::SuperKart, 15), ModeDay::Playable);

    modes.MarkDone(ModeGame::SuperKart);
    EXPECT_EQ(modes.Day(ModeGame::SuperKart, 15), ModeDay::DoneAdReset);
    // Done, yet the badge is still due, since the ad can open the mode once more today.
    EXPECT_TRUE(modes.IsBadgeDue(ModeGame::SuperKart, 15));
    modes.ResetByAd(ModeGame::SuperKart);
    EXPECT_EQ(modes.Day(ModeGame::SuperKart, 15), ModeDay::Playable);
    // The ad lifts the lock by clearing the done time; that the ad was used is remembered apart
    // from it, as the next completion shows.
    EXPECT_EQ(modes.timeSuperKartData.timeDoneSuperKart, DateTime());

    MoveClock(3600);
    // The second completion on the same day finds the ad used, so the answer is Done, with no way
    // to reopen.
    modes.MarkDone(ModeGame::SuperKart);
    EXPECT_EQ(modes.Day(ModeGame::SuperKart, 15), ModeDay::Done);
    // Started today and done with the ad used: nothing calls for the player until tomorrow.
    modes.notiInfoSuperKart.notiDay = DateTime::Now();
    EXPECT_FALSE(modes.IsBadgeDue(ModeGame::SuperKart, 15));
    // The tank mode's day is its own.
    EXPECT_EQ(modes.Day(ModeGame::DestroyTank, 15), ModeDay::Playable);

    // Fourteen hours after the second completion, but on another date: the mode is open and its
    // badge due again.
    SetNow(DateTime(2030, 1, 16));
    EXPECT_EQ(modes.Day(ModeGame::SuperKart, 15), ModeDay::Playable);
    EXPECT_TRUE(modes.IsBadgeDue(ModeGame::SuperKart, 15));
}

/// The special modes' player of `StoreModesPlayer`.
class MissionsHub : public HomeFixture {
protected:
    // The player has to be in the store before the start, which reads it.
    void SetUp() override {
        StoreModesPlayer();
        Start();
    }

    static DataModeGameController& Modes() { return DataModeGameController::Instance(); }

    // Returns only once the back button can be tapped, so that taps which follow do not fall into
    // the opening of the hub.
    void OpenHub() {
        Tap("HomeUI/btnChallenge");
        WaitForTaps("UIMission/btnBack");
    }
};

TEST_F(MissionsHub, TheCardsShowTheDayAndTheAdLiftsTheLockOnce) {
    EXPECT_TRUE(IsShown("HomeUI/btnChallenge/objNotiChallenge"));
    OpenHub();
    EXPECT_TRUE(IsShown("UIMission/cardDestroyTank/btnPlay"));
    // The stored player is below level 15, so the kart card shows its lock and the level it needs,
    // while the tank card can be played.
    EXPECT_TRUE(IsShown("UIMission/cardSuperKart/objLock"));
    EXPECT_FALSE(IsShown("UIMission/cardSuperKart/btnPlay"));
    EXPECT_EQ(TextOf("UIMission/cardSuperKart/objLock/txtLevel"), "15");
    EXPECT_EQ(Hub().Get<UIMission>().Card(ModeGame::DestroyTank).Get<int>("slot"), 0);
    // The pattern leaves room for the seconds that pass on the way to the hub: 12:00:00 may
    // already read 11:59:58.
    EXPECT_THAT(TextOf("UIMission/timerMission/txtTime"), testing::MatchesRegex("1[12]:[0-5][0-9]:[0-5][0-9]"));

    // The mode is marked done without racing it, and the hub is then closed and opened again so
    // that its cards are checked from a new opening.
    UIMission::DoneDestroyTank();
    Tap("UIMission/btnBack");
    // Home's challenge button can be tapped only when the hub is gone, so the closing is awaited
    // before OpenHub.
    ASSERT_TRUE(RunUntil([] { return !Hub().IsShowing<UIMission>(); }));
    OpenHub();
    EXPECT_TRUE(IsShown("UIMission/cardDestroyTank/objDone"));
    EXPECT_FALSE(IsShown("UIMission/cardDestroyTank/btnPlay"));
    Tap("UIMission/cardDestroyTank/btnAdsReset");
    WatchAd();
    EXPECT_TRUE(IsShown("UIMission/cardDestroyTank/btnPlay"));
    EXPECT_FALSE(IsShown("UIMission/cardDestroyTank/btnAdsReset"));
    EXPECT_GT(Modes().timeDestroyTankData.timeResetMode, DateTime());
    // The stored text equals the record in memory, so the use of the ad is kept beyond this
    // session.
    EXPECT_EQ(Prefs().GetString("TimeDestroyTank"), ToJson(Modes().timeDestroyTankData));

    UIMission::DoneDestroyTank();
    Tap("UIMission/btnBack");
    ASSERT_TRUE(RunUntil([] { return !Hub().IsShowing<UIMission>(); }));
    OpenHub();
    EXPECT_TRUE(IsShown("UIMission/cardDestroyTank/objDone"));
    // The second completion of the day offers no ad, unlike the first.
    EXPECT_FALSE(IsShown("UIMission/cardDestroyTank/btnAdsReset"));
}

// A mode's start prepares its run behind home, whose Play starts it: no energy is spent and no normal race takes its
// place.
TEST_F(MissionsHub, PlayInTheSpecialLayoutStartsThePreparedRunForNoEnergy) {
    // Level 16 is past the kart's 15, so both cards can be played.
    Seed("Level", int64_t{16});
    for (const ModeGame mode : {ModeGame::SuperKart, ModeGame::DestroyTank}) {
        SCOPED_TRACE(NameOf(mode));
        // A new session for each mode, so that the run prepared for the kart does not still wait
        // behind home when the tank's turn comes.
        Restart();
        const std::string card = mode == ModeGame::DestroyTank ? "DestroyTank" : "SuperKart";
        // Asks the race manager anew at each call, because the run is checked both before and
        // after Play.
        const auto isRun = [mode] {
            const GameManager& race = GameManager::Instance();
            return mode == ModeGame::DestroyTank ? race.IsTankRun() : race.IsKartRun();
        };
        int normalRaces = 0;
        // Takes the place of home's link that sets up a normal race and only counts the calls. It
        // is put in after Restart, into the session that the taps below use.
        Hub().links.reInitMap.fill = [&] { ++normalRaces; };
        OpenHub();
        Tap("UIMission/card" + card + "/btnPlay");
        Tap("UIPopupMission/panel" + card + "/btnStart");
        ASSERT_TRUE(RunUntil([] { return !Hub().IsShowing<UIMission>(); }));
        EXPECT_TRUE(isRun());
        EXPECT_EQ(Modes().modeGame, mode);
        EXPECT_TRUE(Home().IsModeGameLayout());
        EXPECT_FALSE(IsShown("HomeUI/btnSelectMap"));
        EXPECT_FALSE(IsShown("HomeUI/objBottom/btnGarage"));
        EXPECT_FALSE(Home().MapTrack().IsInteractable());
        // Starting the mode settles its badge for today.
        EXPECT_FALSE(Modes().NotiInfo(mode).IsDue());

        // Read right before Play, so that the comparison covers this one tap.
        const int energy = EnergySystem::Instance().CurrentEnergy();
        Tap("HomeUI/btnPlay");
        ASSERT_TRUE(RunUntil([] { return IsShown("UIMainGameplay/btnStart"); }));
        EXPECT_EQ(EnergySystem::Instance().CurrentEnergy(), energy);
        EXPECT_EQ(normalRaces, 0);
        EXPECT_TRUE(isRun());
    }
}

// A card's picture is what its mode is raced in: for the kart mode, the player's own car as the race dresses it, taken
// up from the garage, not a car from the chests.
TEST_F(MissionsHub, TheKartCardShowsTheCarThatTheKartRaceIsRacedIn) {
    Seed("Level", int64_t{16});
    // Car, level, skin and wheel differ in all but one number, so the path below shows their
    // order: car 3, level 2, skin 7, wheel 2.
    Seed("data_car", R"({"IndexSelectCar": 3, "Data": {"3": {"IsUnlock": true, "Level": 2}}})");
    Seed("data_skin", R"({"IndexSelectSkin": 7, "Data": {"7": {"IsUnlock": true}}})");
    Seed("data_wheel", R"({"IndexSelectWheel": 2, "Data": {"2": {"IsUnlock": true}}})");
    Restart();
    OpenHub();
    const auto picture = [](const std::string& card) {
        return Ui().Find("UIMission/card" + card + "/imgCar")->Get<std::string>("source");
    };
    // Kept in a string now, because the hub closes before the raced car can be looked at.
    const std::string kart = picture("SuperKart");
    EXPECT_EQ(kart, "picture:car/3/2/7/2");
    EXPECT_EQ(picture("DestroyTank"), RewardPicture(*DataChestReward::Instance().GetCar(ModeGame::DestroyTank)));

    Tap("UIMission/cardSuperKart/btnPlay");
    Tap("UIPopupMission/panelSuperKart/btnStart");
    ASSERT_TRUE(RunUntil([] { return !Hub().IsShowing<UIMission>(); }));
    ASSERT_TRUE(GameManager::Instance().IsKartRun());
    // What the race car really wears. Building its picture from these parts must give the card's
    // picture, so hub and race cannot drift apart unnoticed.
    const CarRender::Dress& raced = GameManager::Instance().Player().GetNode().Find<CarRender>()->shown;
    EXPECT_EQ(kart, CarDataBaseManager::Instance().Get(raced.body).Picture(raced.level, raced.skin, raced.wheel));
}

// Back from the hub over a special run that waits behind home gives the run up: the normal mode, a normal race and
// home's whole layout come back.
TEST_F(MissionsHub, BackFromTheHubOverAWaitingRunGivesItUp) {
    OpenHub();
    Tap("UIMission/cardDestroyTank/btnPlay");
    Tap("UIPopupMission/panelDestroyTank/btnStart");
    ASSERT_TRUE(RunUntil([] { return !Hub().IsShowing<UIMission>(); }));
    ASSERT_TRUE(Home().IsModeGameLayout());
    ASSERT_TRUE(GameManager::Instance().IsTankRun());

    // The prepared run is still waiting at this point; opening the hub over it and going back is
    // what gives it up.
    OpenHub();
    Tap("UIMission/btnBack");
    ASSERT_TRUE(RunUntil([] { return !Hub().IsShowing<UIMission>(); }));
    EXPECT_EQ(Modes().modeGame, ModeGame::Normal);
    EXPECT_FALSE(GameManager::Instance().IsTankRun());
    EXPECT_FALSE(Home().IsModeGameLayout());
    WaitForTaps("HomeUI/objBottom/btnGarage");
}

TEST_F(MissionsHub, AModeChosenElsewhereOpensItsStartOverTheHub) {
    Hub().Get<UIMission>().ShowModeGame(ModeGame::Normal);
    // Longer than the 1.3 seconds within which the popup must appear for a real mode below, so its
    // absence here means that it is not coming.
    RunFor(1.5);
    EXPECT_TRUE(Hub().Get<UIMission>().IsOpen());
    EXPECT_FALSE(Hub().IsShowing<UIPopupMission>());
    Tap("UIMission/btnBack");
    ASSERT_TRUE(RunUntil([] { return !Hub().IsShowing<UIMission>(); }));

    Hub().Get<UIMission>().ShowModeGame(ModeGame::DestroyTank);
    // The start popup follows the hub after a delay: not yet there at 0.3 seconds, but shown
    // within one more second.
    RunFor(0.3);
    EXPECT_FALSE(Hub().IsShowing<UIPopupMission>());
    ASSERT_TRUE(RunUntil([] { return IsShown("UIPopupMission/panelDestroyTank/btnStart"); }, 1));
    EXPECT_FALSE(IsShown("UIPopupMission/panelSuperKart"));
}

TEST_F(MissionsHub, TheHubIsReachedFromLevelTen) {
    // One level short of the threshold. The new level takes effect through Restart, so each of the
    // two levels gets its own session.
    Seed("Level", int64_t{9});
    Restart();
    EXPECT_FALSE(IsShown("HomeUI/btnChallenge"));
    Seed("Level", int64_t{10});
    Restart();
    OpenHub();
    EXPECT_TRUE(IsShown("UIMission/cardDestroyTank/btnPlay"));
}

} // namespace
} // namespace ribbon
