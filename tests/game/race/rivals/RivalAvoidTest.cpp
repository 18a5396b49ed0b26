#include "engine/physics/Collider.h"
#include "game/race/LevelMapControl.h"
#include "game/race/rivals/RivalFixture.h"

namespace ribbon {
namespace {

constexpr float kHalfWidth = 6; ///< of the proving tracks' road

/// A rival on a long straight that neither jumps nor is held back, with the player's car waiting on the grid.
class RivalAvoid : public RivalTest {
protected:
    void SetUp() override {
        RivalTest::SetUp();
        Track(proving::Straight());
        DataAIvsObstacles tuning = Tuning();
        tuning.distanceToTeleportToBehindPlayer = -10000;
        tuning.distanceToSlowAndLowAvoid = 10000;
        rival = &AddRival(0, tuning);
        car = &rival->carController;
        Start();
        Step(3);
    }

    /// A block across part of the road, `distance` metres from the start, `across` to the right of the middle.
    Node& AddBlock(float distance, float across, float width, const char* tag, int layer = RaceLayer::Obstacle) const {
        const SplineSample at = track->RoadAt(distance);
        Node& node = track->root.AddChild(tag, at.TransformPoint({across, 0, 0}), LookRotation(at.forward, at.up));
        node.tag = tag;
        node.layer = layer;
        node.Add<Collider>(ColliderSettings{.shape = BoxShape{{width, 3, 1}}, .center = {0, 1.5f, 0.5f}});
        return node;
    }

    /// The rival driving at 150 km/h in its lane, `across` to the right of the middle.
    void DriveAt(float distance, float across) const {
        track->Place(*car, distance, 150, across);
        car->ChangeTargetOffest(across);
        car->nextOffset = car->currentOffset = across;
    }

    EnemyControl* rival = nullptr;
    CarController* car = nullptr;
};

TEST_F(RivalAvoid, ARivalAtAnEdgeFacingAWallSwervesToTheOpenSide) {
    for (const float side : {1.f, -1.f}) {
        // The wall covers the edge that the rival drives along, and a swerve of 3 m clears it.
        const float lane = side * (kHalfWidth - 0.3f);
        Node& wall = AddBlock(360, side * 5.25f, 2.5f, RaceTag::Wall);
        DriveAt(300, lane);
        ASSERT_TRUE(RunUntil([&] { return rival->enemyState == EnemyState::obstacle; }, 1.5)) << side;
        EXPECT_NEAR(car->targetOffset, lane - side * 3, 0.01) << "3 m back across the road";
        EXPECT_TRUE(RunUntil([&] { return track->DistanceOf(*car) > 380; }, 3)) << side;
        EXPECT_FALSE(car->isDie) << "past the wall";
        wall.Destroy();
        ASSERT_TRUE(RunUntil([&] { return rival->enemyState == EnemyState::normal; }, 2));
    }
}

TEST_F(RivalAvoid, AfterADodgeTheRivalWaitsBeforeTheNextAndDodgesLessOftenFarAhead) {
    DriveAt(300, 0);
    AddBlock(340, 0, 1, RaceTag::Wall);
    ASSERT_TRUE(RunUntil([&] { return rival->enemyState == EnemyState::obstacle; }, 1.5));
    EXPECT_NEAR(rival->lastTimeAvoidObstacle - Clock().Now(), 0.6, 0.03);
    EXPECT_NEAR(std::abs(car->targetOffset), 3, 0.01) << "a guess of side from the middle, but always 3 m";
    EXPECT_TRUE(RunUntil([&] { return rival->enemyState == EnemyState::normal; }, 1));

    tunings.front()->distanceToSlowAndLowAvoid = 50; // the player's car is on the grid, far behind
    DriveAt(500, 0);
    Step(2);
    AddBlock(550, 0, 1, RaceTag::Wall);
    ASSERT_TRUE(RunUntil([&] { return rival->enemyState == EnemyState::obstacle; }, 1.5));
    EXPECT_TRUE(rival->isLowAvoid);
    EXPECT_NEAR(rival->lastTimeAvoidObstacle - Clock().Now(), 1.1, 0.03);
}

TEST_F(RivalAvoid, ARivalMovesBesideTheCarsInItsLane) {
    struct Case {
        const char* ahead;
        float across; ///< of what is ahead
        float rival;  ///< the rival's lane
        float target;
    };
    const Case table[] = {
        {"the player", 0, 0.5f, 3.2f},        {"the player", 0, -0.5f, -3.2f},
        {"a rival", 0, 0.5f, 2.9f},           {"a rival near the edge", 4, 3.5f, 4 - 2.9f},
        {"no car at all", 0, 0, -kHalfWidth},
    };
    CarController& other = track->AddCar(1, 150);
    Freeze();
    for (const auto& [ahead, across, lane, target] : table) {
        const std::string_view what = ahead;
        CarController& inTheWay = what == "the player" ? *player : other;
        Node* box = what == "no car at all" ? &AddBlock(320, across, 2, "Crate", RaceLayer::Car) : nullptr;
        track->Place(inTheWay, box ? 600 : 320, 0, across);
        inTheWay.currentOffset = across;
        track->Place(*car, 300, 0, lane);
        car->currentOffset = lane;
        car->ChangeTargetOffest(lane);
        RunFor(0.1);
        EXPECT_NEAR(car->targetOffset, target, 0.01) << "behind " << ahead << " in lane " << lane;
        if (box) box->Destroy();
        track->Place(*player, 30, 0);
        track->Place(other, 700, 0);
        Step();
    }
}

/// A rival that has fallen far behind the player's car on a long straight, which the player drives along.
class RivalJump : public RivalTest {
protected:
    void SetUp() override {
        RivalTest::SetUp();
        Track(proving::Straight());
        line = track->map.lenghtFinish;
    }

    EnemyControl& Rival(bool isBoss = false) {
        EnemyControl& driver = AddRival(0, Tuning(), isBoss);
        Start();
        Step(3);
        return driver;
    }

    /// The player's car driving at 150 km/h from `distance`, `across` the road, past a checkpoint of the kind that
    /// brings a car back where it was last on the road.
    void PlayerDrives(float distance, float across = 0) {
        track->Place(*player, distance, 150, across);
        player->isAccelerating = true;
        player->ChangeTargetOffest(across);
        ASSERT_TRUE(RunUntil([&] { return player->spawnType == SpawnObjectType::every_where; }, 5));
    }

    float line = 0;
};

TEST_F(RivalJump, ARivalFarBehindJumpsToJustBehindThePlayerButABossNever) {
    CarController& car = Rival().carController;
    EnemyControl& boss = AddRival(1, Tuning(), true);
    boss.SetStart();
    track->Start();
    PlayerDrives(340);
    ASSERT_TRUE(RunUntil([&] { return track->DistanceOf(car) > 300; }, 3));
    const float gap = track->DistanceOf(*player) - track->DistanceOf(car);
    EXPECT_GT(gap, 8) << "never past the player";
    EXPECT_LT(gap, 20);
    EXPECT_NEAR(car.distanceWithPlayer, -10, 3);
    RunFor(1);
    EXPECT_FALSE(car.isDie);
    EXPECT_LT(track->DistanceOf(boss.carController), 200) << "the boss drives the whole way";
}

TEST_F(RivalJump, ARivalNeverLandsInFrontOfAWall) {
    CarController& car = Rival().carController;
    // The player's car passes a checkpoint at 500 m, and a wall in the middle of the road just after it.
    const SplineSample at = track->RoadAt(510);
    Node& wall = track->root.AddChild("Wall", at.position, LookRotation(at.forward, at.up));
    wall.tag = RaceTag::Wall;
    wall.layer = RaceLayer::Obstacle;
    wall.Add<Collider>(ColliderSettings{.shape = BoxShape{{6, 3, 1}}, .center = {0, 1.5f, 0.5f}});
    PlayerDrives(470, 4.8f);

    float landed = 0;
    bool died = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            died = died || car.isDie;
            if (track->DistanceOf(car) > 300 && landed == 0) landed = track->DistanceOf(car);
            return landed > 0 && track->DistanceOf(car) > 560;
        },
        6));
    EXPECT_GT(landed, 510) << "beyond the wall, not just before it";
    EXPECT_FALSE(died);
}

TEST_F(RivalTest, ARivalRoundTheStartOfACircuitIsNeverTakenBackToTheEndOfTheRoad) {
    Track(proving::Circuit());
    EnemyControl& rival = AddRival(0, Tuning());
    CarController& car = rival.carController;
    Start();
    Step(3);
    const LevelMapControl& map = track->map;
    // Its last checkpoint lies between the line and the end of the road, which it has rolled on past.
    track->Place(car, (map.lenghtFinish + map.lenghtMap) / 2);
    Step();
    car.posSpawn = car.GetNode().Position();
    track->Place(*player, 900, 150);
    player->isAccelerating = true;
    player->spawnType = SpawnObjectType::fixed_position;
    player->CurLap = 2;
    track->Place(car, 5, 150);
    car.CurLap = 2;
    car.isAccelerating = true;
    RunFor(2);
    EXPECT_GT(track->DistanceOf(car), 40) << "put back at its checkpoint";
    EXPECT_LT(track->DistanceOf(car), map.lenghtFinish);
}

TEST_F(RivalJump, ARivalFarBehindAFinishedPlayerDrivesOnItsOwn) {
    CarController& car = Rival().carController;
    tunings.front()->distanceToTeleportToBehindPlayer = -10000;
    PlayerDrives(340);
    tunings.front()->distanceToTeleportToBehindPlayer = -250;
    player->isWin = true;
    RunFor(1);
    EXPECT_LT(track->DistanceOf(car), 200) << "carried toward the line";
}

TEST_F(RivalJump, ARivalNeverJumpsOverTheLine) {
    EnemyControl& rival = Rival();
    CarController& car = rival.carController;
    tunings.front()->distanceToTeleportToBehindPlayer = -10000;
    PlayerDrives(340);
    // Past the line, where it was carried without crossing it.
    track->Place(*player, line + 40, 150);
    tunings.front()->distanceToTeleportToBehindPlayer = -250;
    RunFor(2);
    EXPECT_LT(track->DistanceOf(car), 200);
    EXPECT_FALSE(player->isWin);

    track->Place(*player, line - 150, 150);
    EXPECT_TRUE(RunUntil([&] { return track->DistanceOf(car) > 500; }, 2)) << "before the line it may";
    EXPECT_LT(track->DistanceOf(car), line);
}

} // namespace
} // namespace ribbon
