/*
 * Runs whole cars over a straight and a circuit and checks how they finish, count laps, get
 * wrecked, come back, pass checkpoints and take pads. A test asks the fixture for a track, adds
 * cars, starts the race and then steps the simulation with Step, RunFor or RunUntil, reading the
 * cars' public state in between. Walls at chosen distances cause the wrecks. Where no crash is
 * wanted, a test writes the wreck state (posSpawn, isDie, lastTimeDie) itself and waits for the
 * respawn.
 */
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/time/FrameClock.h"
#include "game/race/RaceFixture.h"
#include "game/race/RaceTags.h"
#include "game/race/car/GlobalGameParameters.h"
#include "game/race/props/InCreaseSpeedRoadBox.h"

namespace ribbon {
namespace {

TEST_F(CarTest, TheFirstCarOverTheLineTakesTheFirstPlaceAndEachSendsItsOwnTime) {
    RaceTrack& race = Track(proving::Straight());
    CarController& slow = race.AddCar(0, 150);
    CarController& fast = race.AddCar(1, 260);
    race.Go();
    ASSERT_TRUE(RunUntil([&] { return slow.isWin && fast.isWin; }, 40));
    EXPECT_EQ(fast.pos, 0);
    EXPECT_EQ(slow.pos, 1);
    ASSERT_EQ(race.finishers.size(), 2u);
    EXPECT_EQ(race.finishers[0].indexInfo, fast.indexInfo);
    EXPECT_EQ(race.finishers[1].indexInfo, slow.indexInfo);
    EXPECT_LT(race.finishers[0].seconds, race.finishers[1].seconds);
    // Division by 3.6 turns km/h into m/s: an average of 230 km/h is about 63.9 m/s. It lies below
    // the 260 given to the fast car, which leaves room for gathering speed.
    EXPECT_NEAR(race.finishers[0].seconds, race.map.lenghtFinish / (230 / 3.6f), 4) << "the time of the race itself";
}

TEST_F(CarTest, OnTheLastLapOnlyACarThatIsAliveAndOnTheRoadFinishes) {
    RaceTrack& race = Track(proving::Circuit());
    CarController& car = race.AddCar(0, 200);
    race.Go();
    const float line = race.map.lenghtFinish;
    // A wall just before the line: the car is wrecked there, and slides over the line.
    Node& wall = race.AddBarrier(line - 6, RaceTag::WallNoRender, true);

    // From here the car has 54 metres to the wall at line - 6, so the wreck falls on the first lap
    // and the slide carries it across the line.
    race.Place(car, line - 60, 200);
    ASSERT_TRUE(RunUntil([&] { return car.CurLap == 2; }, 5));
    EXPECT_TRUE(car.isDie) << "the lap counts though the car is wrecked";

    // Past a checkpoint of the kind that brings it back where it was last on the road.
    ASSERT_TRUE(RunUntil([&] { return !car.isDie; }, 3));
    race.Place(car, line - 200, 200);
    ASSERT_TRUE(RunUntil([&] { return car.isDie; }, 8));
    ASSERT_EQ(car.spawnType, SpawnObjectType::every_where);
    // Distance along a circuit starts again at the line, so a reading under 30 means that the car
    // has gone over it. On the last lap that alone must not set isWin.
    EXPECT_TRUE(RunUntil([&] { return race.DistanceOf(car) < 30; }, 3)) << "it slid over the line";
    EXPECT_FALSE(car.isWin);

    // The wall goes before the respawn, or the car could run into it again on its way to the line.
    wall.SetActive(false);
    ASSERT_TRUE(RunUntil([&] { return !car.isDie; }, 3));
    EXPECT_LT(race.DistanceOf(car), line) << "back before the line it has not passed alive";
    EXPECT_TRUE(RunUntil([&] { return car.isWin; }, 10));
    EXPECT_EQ(car.CurLap, 2);
}

TEST_F(CarTest, ACarComesBackPastTheLineOnceItHasCountedALapAndNeverPastItOnTheLast) {
    RaceTrack& race = Track(proving::Circuit());
    CarController& car = race.AddCar(0, 200);
    race.Go();
    const float line = race.map.lenghtFinish;
    // The early wall wrecks the car 40 metres into lap two. The late one would stop it short of
    // the first crossing, so it stays off until the last lap.
    Node& early = race.AddBarrier(40, RaceTag::WallNoRender, true);
    Node& late = race.AddBarrier(line - 25, RaceTag::WallNoRender, true);
    late.SetActive(false);

    // Over the line onto the second lap, and wrecked soon after it.
    race.Place(car, line - 80, 200);
    ASSERT_TRUE(RunUntil([&] { return car.isDie; }, 10));
    EXPECT_EQ(car.CurLap, 2);
    early.SetActive(false);
    ASSERT_TRUE(RunUntil([&] { return !car.isDie; }, 3));
    // A car put back behind the line would read nearly the full length of the lap here, not a
    // small number.
    EXPECT_LT(race.DistanceOf(car), 40) << "not behind the line that it has crossed";

    // Wrecked just before the line on the last lap.
    late.SetActive(true);
    race.Place(car, line - 300, 200);
    ASSERT_TRUE(RunUntil([&] { return car.isDie; }, 10));
    late.SetActive(false);
    ASSERT_TRUE(RunUntil([&] { return !car.isDie; }, 3));
    const float back = race.DistanceOf(car);
    EXPECT_LT(back, line - 25);
    EXPECT_GT(back, line - 300) << "where it was last on the road, or its checkpoint";
    EXPECT_FALSE(car.isWin);
    EXPECT_TRUE(RunUntil([&] { return car.isWin; }, 20));
}

struct Blocked {
    std::vector<float> others; ///< metres from the respawn place, of cars standing on the road
    float back;                ///< metres that the car comes back behind the place
};

class BlockedRespawn : public CarTest, public testing::WithParamInterface<Blocked> {};

// The car does not crash here. Its wreck is written by hand with the fixed_position kind, so the
// place it returns to is posSpawn, less the steps back that the parked cars force.
TEST_P(BlockedRespawn, StepsBackThreeMetresAtATimeAndTwelveAtMost) {
    RaceTrack& race = Track(proving::Straight());
    CarController& car = race.AddCar(0, 200);
    const float place = 300;
    for (const float other : GetParam().others) race.Place(race.AddCar(1, 0), place + other);
    race.Start();
    car.posSpawn = race.RoadAt(place).position;
    car.spawnType = SpawnObjectType::fixed_position;
    car.isDie = true;
    car.lastTimeDie = Clock().Now();
    ASSERT_TRUE(RunUntil([&] { return !car.isDie; }, 3));
    EXPECT_NEAR(race.map.GetCurrentLenght(car.curentSameple.position), place - GetParam().back, 0.1f);
}

// The car stands at the very place where it is due to return. If its own body counted as an
// obstacle, it would come back 6 metres behind, as in the table row with a car at 0.
TEST_F(CarTest, ACarIsNeverInItsOwnWayBack) {
    RaceTrack& race = Track(proving::Straight());
    CarController& car = race.AddCar(0, 200);
    race.Start();
    race.Place(car, 300);
    Step();
    car.posSpawn = race.RoadAt(300).position;
    car.isDie = true;
    car.lastTimeDie = Clock().Now();
    ASSERT_TRUE(RunUntil([&] { return !car.isDie; }, 3));
    EXPECT_NEAR(race.map.GetCurrentLenght(car.curentSameple.position), 300, 0.1f);
}

// A car 3 metres from the tried place blocks it and one 6 metres away does not. With one at 0, the
// tries at 0 and -3 fail and -6 is free, hence 6; with one at -3, the tries at 0, -3 and -6 fail,
// hence 9. With the queue, the tries at 0, -3, -6 and -9 all fail, and four steps of three metres
// give 12.
INSTANTIATE_TEST_SUITE_P(Table, BlockedRespawn,
                         testing::Values(Blocked{{}, 0}, Blocked{{40}, 0}, Blocked{{0}, 6}, Blocked{{-3}, 9},
                                         // A queue blocks every cast, and the fourth moves the car back all the same.
                                         Blocked{{0, -5, -10, -15, -20}, 12}));

TEST_F(CarTest, ACheckpointOfItsOwnKindBringsACarBackThereOrWhereItWasLastOnTheRoad) {
    RaceTrack& race = Track(proving::Straight());
    CarController& car = race.AddCar(0, 200);
    race.Go();
    race.AddBarrier(400, RaceTag::Wall, true);
    ASSERT_TRUE(RunUntil([&] { return car.isDie; }, 20));
    EXPECT_EQ(car.spawnType, SpawnObjectType::every_where);
    EXPECT_EQ(car.nameSpawn, "Spawn_2");
    EXPECT_EQ(CarController::GetCheckpointIndex(car.nameSpawn), 2);
    EXPECT_GT(race.map.GetCurrentLenght(car.lastSameple.index, car.lastSameple.splineSample.percent), 390);

    const double died = car.lastTimeDie;
    ASSERT_TRUE(RunUntil([&] { return !car.isDie; }, 3));
    EXPECT_GE(Clock().Now() - died, GlobalGameParameters::Instance().playerRespawnDelayAfterCrash);
    EXPECT_GT(race.DistanceOf(car), 390) << "where it was last on the road";
    EXPECT_NEAR(car.GetNode().Position().y - car.curentSameple.position.y, 1, 0.05f) << "a metre over it";
    EXPECT_EQ(car.speedKmPerHour, 0);
    EXPECT_EQ(car.targetOffset, 0);
    EXPECT_FALSE(car.fxExplosion->IsActive());
}

TEST_F(CarTest, ARivalMovesUpBehindACarOnlyWhenThatIsAheadOfIt) {
    RaceTrack& race = Track(proving::Straight());
    CarController& leader = race.AddCar(0, 200);
    CarController& rival = race.AddCar(1, 200);
    race.Start();
    leader.isAccelerating = true;
    RunFor(1);
    // Makes a checkpoint out of a barrier: the node is found again by the name Spawn_9 and given
    // the Spawn tag, and its SpawnObject carries the every_where kind. It stands 15 metres ahead
    // of the moving leader, which has to pass it within the next three seconds.
    race.AddBarrier(race.DistanceOf(leader) + 15, "Spawn_9", true).Add<SpawnObject>(SpawnObjectType::every_where);
    race.root.FindChild("Spawn_9")->tag = RaceTag::Spawn;
    RunFor(3);
    ASSERT_EQ(leader.spawnType, SpawnObjectType::every_where);

    const float from = race.DistanceOf(rival);
    EXPECT_TRUE(rival.Teleport(leader, 10));
    EXPECT_NEAR(rival.distanceFromStart,
                race.map.GetCurrentLenght(leader.lastSameple.index, leader.lastSameple.splineSample.percent) - 10,
                0.5f);
    EXPECT_GT(race.DistanceOf(rival), from + 50);
    // Velocity is in m/s, so 4 km/h is about 1.11 m/s: the rival arrives at a crawl, not at the
    // leader's speed.
    EXPECT_NEAR(glm::length(rival.rigid.Velocity()) * 3.6f, 4, 0.01f);

    // A leader that last passed a checkpoint of the fixed kind sends the rival back to its own checkpoint, which lies
    // behind it: it stays where it is.
    leader.spawnType = SpawnObjectType::fixed_position;
    RunFor(1);
    const Vec3 stays = rival.GetNode().Position();
    const float speed = rival.speedKmPerHour;
    EXPECT_FALSE(rival.Teleport(leader, 10));
    // Exact equality is meant: a refused move must not touch position or speed at all.
    EXPECT_EQ(rival.GetNode().Position(), stays);
    EXPECT_EQ(rival.speedKmPerHour, speed);
}

TEST_F(CarTest, ARivalSwitchesTheSnowOnlyOnASnowTrack) {
    for (const MapType theme : {MapType::Snow_Track, MapType::City_Building}) {
        RaceTrack& race = Track(proving::Straight());
        race.map.mapType = theme;
        CarController& car = race.AddCar(0, 200);
        std::vector<bool> snow;
        // Records the calls in place of switching particles, so both their number and their order
        // are checked.
        car.race.setActiveParticleSnow = [&](bool on) { snow.push_back(on); };
        race.AddBarrier(100, RaceTag::ActiveSnow, true);
        race.AddBarrier(200, RaceTag::DeActiveSnow, true);
        race.Go();
        RunFor(8);
        const std::vector<bool> expected =
            theme == MapType::Snow_Track ? std::vector{true, false} : std::vector<bool>{};
        EXPECT_EQ(snow, expected);
        race.root.Destroy();
        Step();
    }
}

TEST_F(CarTest, APadBoostsEveryCarThatTakesItAndGoesDarkForAMoment) {
    RaceTrack& race = Track(proving::Straight());
    CarController& car = race.AddCar(0, 150);
    Node& pad = race.root.AddChild("Pad");
    const SplineSample at = race.RoadAt(race.DistanceOf(car) + 30);
    pad.SetPose(at.position, LookRotation(at.forward, at.up));
    pad.tag = RaceTag::SpeedPad;
    auto& trigger = pad.Add<Collider>(ColliderSettings{.shape = BoxShape{{20, 2, 3}}, .isTrigger = true});
    pad.Add<InCreaseSpeedRoadBox>(trigger, pad.AddChild("Glow"), AddEffect(pad, "PadHit"));
    race.Go();
    ASSERT_TRUE(RunUntil([&] { return car.isIncreaseSpeedRoad; }, 5));
    EXPECT_FALSE(trigger.IsRunning());
    EXPECT_TRUE(car.parIncreaseRoadAppear->IsPlaying());
    RunFor(0.6);
    EXPECT_TRUE(trigger.IsRunning());
}

TEST(CheckpointIndex, IsTheNumberAfterTheLastUnderscore) {
    // The whole rest after the last underscore has to be digits: a_b_7 gives 7, while Spawn_3b
    // gives -1, as do a name without an underscore and one that ends in it.
    for (const auto& [name, index] : std::vector<std::pair<std::string, int>>{{"", -1},
                                                                              {"Spawn", -1},
                                                                              {"Spawn_3", 3},
                                                                              {"Spawn_12", 12},
                                                                              {"a_b_7", 7},
                                                                              {"Spawn_", -1},
                                                                              {"Spawn_x", -1},
                                                                              {"Spawn_3b", -1}}) {
        EXPECT_EQ(CarController::GetCheckpointIndex(name), index) << name;
    }
}

} // namespace
} // namespace ribbon
