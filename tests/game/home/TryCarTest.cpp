// The test-drive offer: the stored record of offered cars, the offer's countdown, and a drive from the panel to the
// garage, alone on a track of its own.

#include "engine/physics/RigidBody.h"
#include "engine/ui/Canvas.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/DataMapManager.h"
#include "game/features/energy/EnergySystem.h"
#include "game/home/DataTryCarManager.h"
#include "game/home/HomeUI.h"
#include "game/home/TryCarCountDown.h"
#include "game/home/UITryCar.h"
#include "game/home/garage/GaraUIManager.h"
#include "game/race/LevelMapControl.h"
#include "game/race/RaceTags.h"
#include "game/race/car/CarController.h"
#include "game/raceflow/GameManager.h"
#include "game/ui/UIManager.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

class TryCar : public GameTest {
protected:
    void SetUp() override {
        // Must be in the store before Launch, which starts the game from it.
        stored["FirstOpen"] = int64_t{1};
        Launch();
        ASSERT_TRUE(RunUntil([] { return IsShown("HomeUI/btnPlay"); }));
    }

    static DataTryCarManager& Offer() { return DataTryCarManager::Instance(); }
    static GameManager& Race() { return GameManager::Instance(); }

    /// Puts the player's car on the road so far from the start, moving, as if it had driven there.
    static void PlacePlayer(float distance, float kmPerHour) {
        // Walks the pieces with `start` as the length of road behind the current one. With pieces
        // of 100 and 80, a distance of 130 passes the first and lands 30 into the second. A
        // distance exactly on a joint belongs to the earlier piece, and one beyond the last piece
        // leaves the car where it is.
        CarController& car = Race().Player();
        const LevelMapControl& map = *Race().CurLevelmap();
        float start = 0;
        for (const LevelPieceData& piece : map.levelPieceDatas) {
            const Spline& road = piece.roadSpline;
            if (distance <= start + road.Length()) {
                // Travel turns a length along the road into the spline's own parameter, which
                // Evaluate needs.
                const SplineSample at = road.Evaluate(road.Travel(0, distance - start));
                car.rigid.Teleport(at.position, LookRotation(at.forward, at.up));
                // Velocity is in metres per second: 36 km/h / 3.6 = 10.
                car.rigid.SetVelocity(at.forward * (kmPerHour / 3.6f));
                // The controller keeps its own speed readings beside the body's velocity, so they
                // are set together and agree from the next step on.
                car.speedKmPerHour = car.lastSpeedKmPerHour = kmPerHour;
                return;
            }
            start += road.Length();
        }
    }

    /// Offers the cars, watches the ad for the second and starts the drive.
    void TryTheFastCar() {
        // Leaves the drive standing on its grid with the start button shown; a test that wants the
        // car to run must tap it. The ad plays for 3.2 seconds before it is closed.
        Hub().Get<UITryCar>().Show();
        Tap("UITryCar/itemTryCars[1]/btnTry");
        ASSERT_TRUE(RunUntil([] { return IsShown("LocalAd/btnClose"); }));
        RunFor(3.2);
        Tap("LocalAd/btnClose");
        ASSERT_TRUE(RunUntil([] { return IsShown("UIMainGameplay/btnStart"); }));
    }
};

TEST_F(TryCar, ADriveRunsAloneOnItsTrackAndOnlyItsOwnLineEndsItInTheGarageWithThePlayersCarBack) {
    // Taken before the trial, as the value the player's car must return to exactly.
    const float mySpeed = Race().Player().GetMaxSpeedKmperHour();
    const std::map<int, bool> offered = Offer().GetTryCarData();
    ASSERT_EQ(offered.size(), 2u);
    // The map is ordered by car id, so its second entry is the car on card 1, the one
    // TryTheFastCar taps.
    const int tried = std::next(offered.begin())->first;
    TryTheFastCar();

    EXPECT_TRUE(Race().IsTryCar());
    EXPECT_NE(Race().Player().GetMaxSpeedKmperHour(), mySpeed) << "the car on trial has its own top speed";
    EXPECT_EQ(Race().CurLevelmap()->trsFinish->tag, RaceTag::FinishTryCar);
    for (const CarController* rival : Race().Enemies()) EXPECT_FALSE(rival->GetNode().IsActive());
    // The car counts as tried once the drive is ready, before the start is tapped, and the stored
    // record already agrees with the one in memory.
    EXPECT_TRUE(Offer().GetTryCarData().at(tried));
    EXPECT_EQ(Prefs().GetString(DataTryCarManager::kTriedKey), ToJson(Offer().GetTryCarData()));

    // Both are noted before the start, to be compared once the garage has opened.
    const std::string progress = Prefs().GetString("DataMapSave");
    const int energy = EnergySystem::Instance().CurrentEnergy();
    Tap("UIMainGameplay/btnStart");
    // Set down on the line itself, where the next step finds it: how fast a car gets there is the race's business.
    PlacePlayer(Race().CurLevelmap()->lenghtFinish, 0);
    ASSERT_TRUE(RunUntil([] { return Hub().IsShowing<GaraUIManager>(); }, 15)) << "the line ends the drive";

    // All that the trial changed is put back by the time the garage shows: the mode, the player's
    // car, the rivals and the tag on the finish.
    EXPECT_FALSE(Race().IsTryCar());
    EXPECT_EQ(Race().Player().GetMaxSpeedKmperHour(), mySpeed);
    for (const CarController* rival : Race().Enemies()) EXPECT_TRUE(rival->GetNode().IsActive());
    EXPECT_EQ(Race().CurLevelmap()->trsFinish->tag, RaceTag::Finish);
    EXPECT_EQ(Prefs().GetString("DataMapSave"), progress) << "a drive wins nothing";
    EXPECT_EQ(EnergySystem::Instance().CurrentEnergy(), energy) << "and costs nothing";
}

TEST_F(TryCar, ADoubleTapOnTryWatchesOneAdForOneDrive) {
    const int tried = std::next(Offer().GetTryCarData().begin())->first;
    Hub().Get<UITryCar>().Show();
    // The tap needs a button that takes input, and the panel may still be opening, so the canvas
    // is asked first.
    ASSERT_TRUE(RunUntil([] { return Ui().Accepts(*Ui().Find("UITryCar/itemTryCars[1]/btnTry")); }, 3));
    DoubleTap("UITryCar/itemTryCars[1]/btnTry");
    ASSERT_TRUE(RunUntil([] { return IsShown("LocalAd/btnClose"); }));
    RunFor(3.2);
    Tap("LocalAd/btnClose");
    ASSERT_TRUE(RunUntil([] { return IsShown("UIMainGameplay/btnStart"); }));
    // Gives a second ad, had the second tap asked for one, the time to appear.
    RunFor(1);
    EXPECT_FALSE(IsShown("LocalAd")) << "one ad for one drive";
    EXPECT_TRUE(Race().IsTryCar());
    EXPECT_TRUE(Offer().GetTryCarData().at(tried));
    EXPECT_FALSE(Hub().IsMasked());
}

TEST_F(TryCar, RestartRunsTheTrialAgainAndTheWayHomeEndsIt) {
    // A player who has raced before, whose races have a pause button.
    Quit();
    // Written between Quit, which leaves the finished run's preferences in `stored`, and Launch,
    // which reads them.
    stored["Level"] = int64_t{2};
    Launch();
    ASSERT_TRUE(RunUntil([] { return IsShown("HomeUI/btnPlay"); }));
    const float mySpeed = Race().Player().GetMaxSpeedKmperHour();
    TryTheFastCar();
    Tap("UIMainGameplay/btnStart");
    RunFor(1);
    Tap("UIMainGameplay/objPause/btnPause");
    Tap("UIGamePause/btnRestart");
    // Restart must not fall back to an ordinary race: the mode, the finish tag and the borrowed
    // car all stay.
    EXPECT_TRUE(Race().IsTryCar()) << "the same trial, from its grid";
    EXPECT_EQ(Race().CurLevelmap()->trsFinish->tag, RaceTag::FinishTryCar);
    EXPECT_NE(Race().Player().GetMaxSpeedKmperHour(), mySpeed) << "in the car on trial";
    RunFor(1);
    Tap("UIMainGameplay/objPause/btnPause");
    Tap("UIGamePause/btnHome");
    ASSERT_TRUE(RunUntil([] { return HomeUI::Instance().IsOpen(); }));
    // Leaving from the pause menu never touches the finish line, so this second way out has to
    // undo the trial as well.
    EXPECT_FALSE(Race().IsTryCar());
    EXPECT_EQ(Race().Player().GetMaxSpeedKmperHour(), mySpeed);
    EXPECT_EQ(Race().CurLevelmap()->trsFinish->tag, RaceTag::Finish);
}

TEST_F(TryCar, TheOfferedCarsAreChosenOnceForGoodAndAnUnreadableRecordIsChosenAgain) {
    const std::map<int, bool> offered = Offer().GetTryCarData();
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_FALSE(offered.begin()->second);
    // Only cars the player does not own are worth a test drive, so neither offered id may be
    // owned.
    for (const auto& [id, tried] : offered) EXPECT_FALSE(CarDataBaseManager::Instance().IsOwned(id));
    Quit();
    Launch();
    EXPECT_EQ(Offer().GetTryCarData(), offered) << "kept across launches";

    // Text that is not JSON, an object without cars, and one whose key is no car id. Inside the
    // loop `stored` is the record's text and hides the fixture's store of that name.
    for (const char* stored : {"not a record", "{}", R"({"x": 3})"}) {
        // Written before Quit, so that the next launch finds it in the store.
        Prefs().SetString(DataTryCarManager::kTriedKey, stored);
        Quit();
        Launch();
        EXPECT_EQ(Offer().GetTryCarData().size(), 2u) << stored;
    }

    // A readable record is kept even with both cars tried: no new pair is drawn, and both cards
    // stay closed to further drives.
    Prefs().SetString(DataTryCarManager::kTriedKey, ToJson(std::map<int, bool>{{8, true}, {17, true}}));
    Quit();
    Launch();
    Hub().Get<UITryCar>().Show();
    for (int card : {0, 1}) {
        const std::string path = "UITryCar/itemTryCars[" + std::to_string(card) + "]";
        EXPECT_EQ(TextOf(path + "/txtTry"), "Tried");
        EXPECT_FALSE(Ui().Find(path + "/btnTry")->IsInteractable());
    }
}

TEST_F(TryCar, TheOfferReturnsAfterSixRacesAsACountdownOnHomeThatEndsAfterFiveMinutes) {
    TryCarCountDown& countdown = *static_cast<TryCarCountDown*>(Ui().Find("HomeUI/tryCarCountDown"));
    EXPECT_FALSE(countdown.IsActive());
    // Brings the count to the limit itself, which is not enough: the offer needs one race more. It
    // is looked at when the main menu opens, not when a race is counted.
    for (int race = 0; race < DataTryCarManager::kRacesBeforeOffer; ++race) Offer().AddCountPlayed();
    Hub().OpenManiMenu();
    EXPECT_FALSE(countdown.IsActive()) << "not after five";
    Offer().AddCountPlayed();
    Hub().OpenManiMenu();
    ASSERT_TRUE(countdown.IsActive());
    // The count begins again at 1, not 0, as the offer appears.
    EXPECT_EQ(Offer().countPlayed, 1);
    EXPECT_EQ(Prefs().GetString(DataTryCarManager::kCountDownKey), DateTime::Now().ToIso());
    // Just under five minutes are left: 299 seconds read as 4 * 60 + 59.
    EXPECT_EQ(TextOf("HomeUI/tryCarCountDown/txtTime"), "04:59");
    Offer().AddCountPlayed();
    EXPECT_EQ(Offer().countPlayed, 1) << "races during the offer do not count";
    Tap("HomeUI/tryCarCountDown");
    EXPECT_TRUE(Hub().IsShowing<UITryCar>());
    Tap("UITryCar/btnClose");
    // Part of the countdown has already run, so a full length from here is sure to pass its end.
    RunFor(TryCarCountDown::kCountdownTime);
    EXPECT_FALSE(countdown.IsActive());
    EXPECT_FALSE(Offer().isShowing);
}

TEST_F(TryCar, ACountdownBegunBeforeALaunchGoesOnAndOneThatIsOverEndsAtOnce) {
    struct Case {
        double ago; ///< seconds since it began
        bool shown;
    };
    // Of the 300 seconds, a start 60 ago leaves 240 and is shown, and one 400 ago is over. A start
    // 30 seconds ahead, as after the clock was set back, is refused too.
    for (const Case& c : {Case{60, true}, Case{400, false}, Case{-30, false}}) {
        Prefs().SetString(DataTryCarManager::kCountDownKey, DateTime::Now().AddSeconds(-c.ago).ToIso());
        Quit();
        Launch();
        ASSERT_TRUE(RunUntil([] { return IsShown("HomeUI/btnPlay"); }));
        const auto* countdown = static_cast<TryCarCountDown*>(Ui().Find("HomeUI/tryCarCountDown"));
        EXPECT_EQ(countdown->IsActive(), c.shown) << c.ago;
        // Some seconds went on loading since the store was written.
        if (c.shown) {
            // For a start 60 seconds ago the remainder must lie between 230 and 240, which allows
            // up to ten seconds of loading.
            EXPECT_GT(countdown->RemainingTime(), TryCarCountDown::kCountdownTime - c.ago - 10) << c.ago;
            EXPECT_LT(countdown->RemainingTime(), TryCarCountDown::kCountdownTime - c.ago) << c.ago;
        }
    }
    // Minutes and seconds are both padded to two digits, and a time below zero reads as zero: -4
    // gives 00:00.
    for (const auto& [seconds, text] : {std::pair{300, "05:00"}, {59, "00:59"}, {61, "01:01"}, {-4, "00:00"}})
        EXPECT_EQ(TryCarCountDown::TimeText(seconds), text);
    // No launch in between: the start time is read from the preferences at the call, and a default
    // DateTime stands for no countdown.
    Prefs().SetString(DataTryCarManager::kCountDownKey, "15/01/2030 12:00");
    EXPECT_EQ(Offer().GetTimeCountDown(), DateTime()) << "a form that is not ours reads as never";
}

} // namespace
} // namespace ribbon
