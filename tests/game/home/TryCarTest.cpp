// The test-drive offer: the stored record of offered cars, the offer's countdown, and a drive from the panel to the
// garage, alone on a track of its own.

#include "engine/physics/RigidBody.h"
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
        stored["FirstOpen"] = int64_t{1};
        Launch();
        ASSERT_TRUE(RunUntil([] { return IsShown("HomeUI/btnPlay"); }));
    }

    static DataTryCarManager& Offer() { return DataTryCarManager::Instance(); }
    static GameManager& Race() { return GameManager::Instance(); }

    /// Puts the player's car on the road so far from the start, moving, as if it had driven there.
    static void PlacePlayer(float distance, float kmPerHour) {
        CarController& car = Race().Player();
        const LevelMapControl& map = *Race().CurLevelmap();
        float start = 0;
        for (const LevelPieceData& piece : map.levelPieceDatas) {
            const Spline& road = piece.roadSpline;
            if (distance <= start + road.Length()) {
                const SplineSample at = road.Evaluate(road.Travel(0, distance - start));
                car.rigid.Teleport(at.position, LookRotation(at.forward, at.up));
                car.rigid.SetVelocity(at.forward * (kmPerHour / 3.6f));
                car.speedKmPerHour = car.lastSpeedKmPerHour = kmPerHour;
                return;
            }
            start += road.Length();
        }
    }

    /// Offers the cars, watches the ad for the second and starts the drive.
    void TryTheFastCar() {
        Hub().Get<UITryCar>().Show();
        Tap("UITryCar/itemTryCars[1]/btnTry");
        ASSERT_TRUE(RunUntil([] { return IsShown("LocalAd/btnClose"); }));
        RunFor(3.2);
        Tap("LocalAd/btnClose");
        ASSERT_TRUE(RunUntil([] { return IsShown("UIMainGameplay/btnStart"); }));
    }
};

TEST_F(TryCar, ADriveRunsAloneOnItsTrackAndOnlyItsOwnLineEndsItInTheGarageWithThePlayersCarBack) {
    const float mySpeed = Race().Player().GetMaxSpeedKmperHour();
    const std::map<int, bool> offered = Offer().GetTryCarData();
    ASSERT_EQ(offered.size(), 2u);
    const int tried = std::next(offered.begin())->first;
    TryTheFastCar();

    EXPECT_TRUE(Race().IsTryCar());
    EXPECT_NE(Race().Player().GetMaxSpeedKmperHour(), mySpeed) << "the car on trial has its own top speed";
    EXPECT_EQ(Race().CurLevelmap()->trsFinish->tag, RaceTag::FinishTryCar);
    for (const CarController* rival : Race().Enemies()) EXPECT_FALSE(rival->GetNode().IsActive());
    EXPECT_TRUE(Offer().GetTryCarData().at(tried));
    EXPECT_EQ(Prefs().GetString(DataTryCarManager::kTriedKey), ToJson(Offer().GetTryCarData()));

    const std::string progress = Prefs().GetString("DataMapSave");
    const int energy = EnergySystem::Instance().CurrentEnergy();
    Tap("UIMainGameplay/btnStart");
    // Set down on the line itself, where the next step finds it: how fast a car gets there is the race's business.
    PlacePlayer(Race().CurLevelmap()->lenghtFinish, 0);
    ASSERT_TRUE(RunUntil([] { return Hub().IsShowing<GaraUIManager>(); }, 15)) << "the line ends the drive";

    EXPECT_FALSE(Race().IsTryCar());
    EXPECT_EQ(Race().Player().GetMaxSpeedKmperHour(), mySpeed);
    for (const CarController* rival : Race().Enemies()) EXPECT_TRUE(rival->GetNode().IsActive());
    EXPECT_EQ(Race().CurLevelmap()->trsFinish->tag, RaceTag::Finish);
    EXPECT_EQ(Prefs().GetString("DataMapSave"), progress) << "a drive wins nothing";
    EXPECT_EQ(EnergySystem::Instance().CurrentEnergy(), energy) << "and costs nothing";
}

} // namespace
} // namespace ribbon
