/*
 * Drives cars on small proving tracks and checks their speed, lane, boosts, deaths and respawns
 * against the tuning values. A test builds a track from a sketch, adds cars with a top speed,
 * releases them and steps the clock until a time or a condition is reached. Tests that release
 * with Start set the throttle themselves, while those that use Go leave it alone. Time limits come
 * from the shared tuning where they can, so a retuned delay moves the expectation with it.
 */
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/time/FrameClock.h"
#include "game/race/RaceFixture.h"
#include "game/race/RaceTags.h"
#include "game/race/car/CarMovementParameters.h"
#include "game/race/car/GlobalGameParameters.h"

namespace ribbon {
namespace {

// These are the values the car itself runs on, not copies, so expectations follow them.
const GlobalGameParameters& Tuning() {
    return GlobalGameParameters::Instance();
}

TEST_F(CarTest, AHeldCarStandsStillAtNoSpeedUntilItIsReleased) {
    RaceTrack& race = Track(proving::Straight());
    CarController& car = race.AddCar(0, 250);
    // The starting place is kept as a frame of its own, so movement is measured along and above
    // the grid whichever way the track points.
    const RoadFrame grid{car.GetNode().Position(), car.GetNode().Rotation()};
    // The throttle is down before the start on purpose: it is the hold that must keep the speed at
    // exactly 0, not a lack of input.
    car.isAccelerating = true;
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        ASSERT_EQ(car.speedKmPerHour, 0);
    }
    // It may settle on its springs, no more.
    const Vec3 moved = grid.PointToLocal(car.GetNode().Position());
    EXPECT_LT(glm::length(Flat(moved)), 0.01f);
    EXPECT_LT(std::abs(moved.y), 0.1f);
    EXPECT_FALSE(car.isDie) << "a car held at the start is never stuck";

    race.Start();
    RunFor(3);
    EXPECT_GT(car.speedKmPerHour, 120);
    EXPECT_GT(race.DistanceOf(car), 60);
}

TEST_F(CarTest, ACarDrivesAtItsTopSpeedAndTakesTheLaneItIsGiven) {
    RaceTrack& race = Track(proving::Straight());
    CarController& car = race.AddCar(0, 200);
    race.Go();
    RunFor(5);
    EXPECT_NEAR(car.speedKmPerHour, 200, 0.5f);
    // The first check reads the speed model, this one the physics body. The body moves in metres a
    // second, so 200 km/h is about 55.6 and the factor 3.6 brings it back. The margin is wider
    // because the body only follows the model.
    EXPECT_NEAR(glm::length(car.rigid.Velocity()) * 3.6f, 200, 3);

    for (const float lane : {4.f, -5.f, 0.f}) {
        car.ChangeTargetOffest(lane);
        RunFor(2);
        EXPECT_NEAR(car.currentOffset, lane, 0.4f);
        // Reaching the offset is not enough, as a car could still be crossing it at an angle. Its
        // heading must also lie within 3 degrees of the road's.
        EXPECT_LT(Angle(car.GetNode().Forward(), car.curentSameple.forward), 3.f) << "settled in its lane";
    }
}

// An offset is counted from the middle of the road and limited at once by both setters: 50 becomes
// 6 and -50 becomes -6.
TEST_F(CarTest, TheWantedOffsetStaysOnTheRoadItIsOver) {
    RaceTrack& race = Track(proving::Loop());
    CarController& car = race.AddCar(0, 150);
    car.ChangeOffsetInput(50);
    EXPECT_EQ(car.targetOffset, 6);
    car.ChangeTargetOffest(-50);
    EXPECT_EQ(car.targetOffset, -6);

    // The piece of the loop is narrower: the first step on it holds the wish to it.
    race.map.levelPieceDatas[1].roadWith = 3;
    race.Go();
    ASSERT_TRUE(RunUntil([&] { return car.indexLevelPiece == 1; }));
    EXPECT_EQ(car.targetOffset, -3);
    // The offset being steered for now is held to the new limit as well, not just the final wish.
    EXPECT_GE(car.nextOffset, -3);
}

/// A solid block across the road, which is no wall, just ahead of the grid.
struct Stuck {
    bool throttle;
    bool nitro;
    bool dies;
};

class StuckCar : public CarTest, public testing::WithParamInterface<Stuck> {};

// The wait is 1.5 seconds longer than the detection time, so a car that ought to die has time to
// do so and one that survives has really outlasted the limit.
TEST_P(StuckCar, DiesOfCrawlingOnlyWhileItWantsToMove) {
    RaceTrack& race = Track(proving::Straight());
    CarController& car = race.AddCar(0, 200);
    race.AddBarrier(race.DistanceOf(car) + 8, "Block", false, 30, 10);
    race.Start();
    car.isAccelerating = GetParam().throttle;
    if (GetParam().nitro) car.CallNitro();
    const bool died = RunUntil([&] { return car.isDie; }, Tuning().carStuckStateDetectionTime + 1.5);
    EXPECT_EQ(died, GetParam().dies);
    if (died) {
        EXPECT_TRUE(car.fxExplosion->IsActive());
        // The delay counts from the start of the race, so a car that is slow off the line is not
        // taken for a stuck one.
        EXPECT_GT(Clock().Now() - car.timeStart, Tuning().carStuckStateDetectionTime);
    }
}

// With the throttle down the car pushes against the block and dies. Without it the car is merely
// standing, which is allowed for as long as it likes.
INSTANTIATE_TEST_SUITE_P(Table, StuckCar,
                         testing::Values(Stuck{true, false, true}, Stuck{false, false, false},
                                         // A nitro below the top speed lifts the speed model off the ground at once.
                                         Stuck{false, true, false}));

// At 35 km/h the first car drops into the gap, at 220 the second clears it, so one run covers both
// outcomes on the same ramp.
TEST_F(CarTest, ACarThatMissesTheLandingDiesOnlyOnceBelowTheRoadAfterTheDelay) {
    RaceTrack& race = Track(proving::Jump());
    CarController& slow = race.AddCar(0, 35);
    CarController& fast = race.AddCar(1, 220);
    race.Go();

    bool wasOnRoad = false;
    std::optional<double> leftRoad;
    std::optional<std::pair<Vec3, Vec3>> lastRoad;
    bool roadKept = true;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (slow.isAboveRoad) wasOnRoad = true;
            // The moment is taken once, when the car first loses the road after having been on it.
            // Without wasOnRoad, a car not yet settled on the grid could set it too early.
            if (!slow.isAboveRoad && wasOnRoad && !leftRoad) leftRoad = Clock().Now();
            // Well below the lip no wheel finds a road any more.
            const float below = RoadFrame::Of(slow.curentSameple).PointToLocal(slow.GetNode().Position()).y;
            // The first step more than 2 below the road keeps the last known road. Later steps
            // until the death must find the same normal and the same point, and a single
            // difference leaves roadKept false for good.
            if (below < -2 && !lastRoad) lastRoad = {slow.roadNormal, slow.positionOnRoadSurface};
            if (lastRoad && !slow.isDie) {
                roadKept =
                    roadKept && lastRoad->first == slow.roadNormal && lastRoad->second == slow.positionOnRoadSurface;
            }
            return slow.isDie;
        },
        60));
    // lastRoad is tested too, since roadKept starts out true and would pass even if the car had
    // never sunk that far.
    EXPECT_TRUE(lastRoad && roadKept) << "with no road under the wheels the last road stands";
    // A fall uses the same delay as a car on its roof. Death must come after it, counted from
    // leaving the road, but no more than half a second after.
    EXPECT_GT(slow.lastTimeDie - *leftRoad, Tuning().carUpsideDownStateDetectionTime);
    EXPECT_LT(slow.lastTimeDie - *leftRoad, Tuning().carUpsideDownStateDetectionTime + 0.5);
    EXPECT_FALSE(slow.fxExplosion->IsActive()) << "a fall ends without an explosion";
    EXPECT_TRUE(slow.rigid.useGravity);

    ASSERT_TRUE(RunUntil([&] { return fast.isWin; }, 30));
    EXPECT_FALSE(fast.isDie) << "a car that flies over the gap does not fall";
}

TEST_F(CarTest, ACarThatFellIntoAGapComesBackWithRoomToLeapIt) {
    RaceTrack& race = Track(proving::Jump());
    CarController& car = race.AddCar(0, 150);
    race.Go();
    // Past a checkpoint well before the ramp, and too slow to leap the gap.
    float lip = 0;
    // The last piece is left out, so the largest end distance found is that of the piece before
    // it, which is where the gap begins.
    for (int piece = 0; piece + 1 < std::ssize(race.map.levelPieceDatas); ++piece) {
        lip = std::max(lip, race.map.GetCurrentLenght(piece, 1));
    }
    for (const auto& child : race.map.GetNode().Children()) {
        // Checkpoints nearer than 150 to the lip are switched off. Otherwise the car might pass
        // one just before the gap, and the place it comes back to would say nothing about the room
        // it is given.
        if (child->tag == RaceTag::Spawn && race.map.GetCurrentLenght(child->Position()) > lip - 150) {
            child->SetActive(false);
        }
    }
    race.Place(car, lip - 200, 150);
    ASSERT_TRUE(RunUntil([&] { return race.DistanceOf(car) > lip - 15; }, 5));
    // The body and the speed model are both cut to a tenth, 150 to 15. With just one of them
    // slowed, the other could still carry the car across.
    car.rigid.SetVelocity(car.rigid.Velocity() * 0.1f);
    car.speedKmPerHour = 15;
    ASSERT_TRUE(RunUntil([&] { return car.isDie; }, 5));
    ASSERT_EQ(car.spawnType, SpawnObjectType::every_where);
    ASSERT_TRUE(RunUntil([&] { return !car.isDie; }, 3));
    // The car fell after its last 15 metres at a crawl, so coming back more than 90 before the lip
    // means it was moved back for a run-up. Winning afterwards proves that the run-up is long
    // enough.
    EXPECT_LT(race.DistanceOf(car), lip - 90) << "not at the lip, where it would only drop again";
    EXPECT_TRUE(RunUntil([&] { return car.isWin; }, 30));
    EXPECT_FALSE(car.isDie);
}

TEST_F(CarTest, AFinishedCarBrakesHasNoNitroAndNeverDiesInTheStep) {
    RaceTrack& race = Track(proving::Straight());
    CarController& car = race.AddCar(0, 250);
    race.Go();
    ASSERT_TRUE(RunUntil([&] { return car.isWin; }, 30));
    // The nitro is called after the line, and two steps later it must not be running. The wheels
    // get no motor torque by then and the full brake force.
    car.CallNitro();
    Step(2);
    EXPECT_FALSE(car.isNitro);
    for (const WheelCollider* wheel : car.wheelDriver) {
        EXPECT_EQ(wheel->motorTorque, 0);
        EXPECT_EQ(wheel->brakeTorque, car.carMovementParameters->brakeForce);
    }
    const float crossing = car.speedKmPerHour;
    RunFor(1);
    EXPECT_LT(car.speedKmPerHour, crossing - 20) << "the speed model still measures the braking car";

    // The car is rolled onto its roof and left there for a second longer than the delay that would
    // kill a racing car.
    car.GetNode().SetRotation(AngleAxis(180, kForward) * car.GetNode().Rotation());
    RunFor(Tuning().carUpsideDownStateDetectionTime + 1);
    EXPECT_FALSE(car.isDie);
}

// The added speed climbs evenly to its full value, holds, and from baseTimeNitro on falls evenly
// to 0 within timeSpeedDown.
TEST_F(CarTest, ANitroRisesHoldsFallsAndEnds) {
    RaceTrack& race = Track(proving::Straight());
    CarController& car = race.AddCar(0, 200);
    race.Go();
    RunFor(1);
    const NitroInfo& nitro = Tuning().nitroInfo;
    car.CallNitro();
    const double start = car.timeStartNitro;
    // Times are counted from the nitro's own start and not from the last check, so waiting errors
    // do not add up. The checks must be in rising order, because the clock cannot go back.
    const auto at = [&](double seconds) {
        EXPECT_TRUE(RunUntil([&] { return Clock().Now() >= start + seconds; }));
        return car.speedAddNitro;
    };
    // Halfway up the climb half the value is expected. The margin allows for the step that lands a
    // little after the asked time.
    EXPECT_NEAR(at(nitro.timeChangeMaxSpeed / 2), nitro.speedAddValue / 2, 2.5f);
    EXPECT_EQ(at(nitro.timeChangeMaxSpeed + 0.05), nitro.speedAddValue);
    EXPECT_EQ(at(nitro.baseTimeNitro - 0.05), nitro.speedAddValue);
    const double start2 = car.timeStartNitro;
    car.CallNitro();
    // If the second call restarted the timer, the nitro would hold longer and the falling checks
    // below would fail.
    EXPECT_EQ(car.timeStartNitro, start2) << "a second nitro during the first changes nothing";
    EXPECT_NEAR(at(nitro.baseTimeNitro + nitro.timeSpeedDown / 2), nitro.speedAddValue / 2, 2);
    EXPECT_TRUE(car.isNitro);
    at(nitro.baseTimeNitro + nitro.timeSpeedDown + 0.05);
    EXPECT_FALSE(car.isNitro);
    EXPECT_EQ(car.speedAddNitro, 0);
    // This flag stays set after the nitro is over, unlike isNitro, so the two cannot stand in for
    // each other.
    EXPECT_TRUE(car.isUseNitro);
}

TEST_F(CarTest, APadBoostRisesToItsValueHoldsAndFallsBackToNothing) {
    RaceTrack& race = Track(proving::Straight());
    CarController& car = race.AddCar(0, 200);
    race.Go();
    // The catch-up speed is given a value of its own first, to show at the end that the pad's fall
    // to 0 touches increaseSpeedRoad alone.
    car.increaseSpeed = 12;
    RunFor(1);
    const float boost = Tuning().valueIncreaseOnRoadSpeed;
    const float hold = Tuning().timeIncreaseOnRoadSpeed;
    car.CollisionIncreaseSpeedRoad();
    const double start = car.timeStartIncreaseSpeedRoad;
    const auto at = [&](double seconds) {
        EXPECT_TRUE(RunUntil([&] { return Clock().Now() >= start + seconds; }));
        return car.increaseSpeedRoad;
    };
    // The boost changes by twice its value each second, so it takes half a second to rise or fall.
    // After 0.25 seconds half of it is there, and by 0.6 it must be exactly full, not beyond.
    EXPECT_NEAR(at(0.25), 2 * boost * 0.25, 3);
    EXPECT_EQ(at(0.6), boost);
    EXPECT_EQ(at(hold - 0.05), boost);
    // The fall begins when the hold time is over, and that time is counted from touching the pad,
    // with the climb included.
    EXPECT_NEAR(at(hold + 0.25), boost - 2 * boost * 0.25, 3);
    at(hold + 0.6);
    EXPECT_FALSE(car.isIncreaseSpeedRoad);
    EXPECT_EQ(car.increaseSpeedRoad, 0) << "nothing is left over for the next pad";
    EXPECT_EQ(car.increaseSpeed, 12) << "a rival's catch-up is not the pad's to end";
    EXPECT_GT(car.speedKmPerHour, 200 - 1) << "a pad only lends speed";
}

TEST_F(CarTest, ANewRaceStartsWithNoBoostLeftFromTheLast) {
    RaceTrack& race = Track(proving::Straight());
    CarController& car = race.AddCar(0, 200);
    race.Go();
    RunFor(1);
    car.CallNitro();
    car.CollisionIncreaseSpeedRoad();
    // After 0.6 seconds both boosts are still running, so Init really has something to clear.
    RunFor(0.6);
    car.SetPosition(*race.map.startPos[0]);
    car.Init(nullptr, 0, false);
    EXPECT_FALSE(car.isNitro || car.isIncreaseSpeedRoad);
    // The top speed with all additions must be the plain 200 again. A remainder of either boost
    // would show up here.
    EXPECT_EQ(car.GetMaxSpeedKmperHourNitro(), 200);
    EXPECT_FALSE(car.parIncreaseNitroInstant->IsPlaying());
}

struct Flames {
    float increaseSpeed;
    float decreaseSpeed;
    bool accelerating;
    float timeForwardPlayer;
    float distanceWithPlayer;
    // Whether the flames burn before the steps, and whether they do afterwards. Both are needed,
    // as some situations leave the flames as they are instead of switching them.
    bool before;
    bool after;
};

class RivalFlames : public CarTest, public testing::WithParamInterface<Flames> {};

// The inputs are written after the start, straight into the fields, so each row tests the decision
// alone and needs no real player to chase.
TEST_P(RivalFlames, BurnWhileTheRivalCatchesUpFromBehind) {
    RaceTrack& race = Track(proving::Straight());
    CarController& car = race.AddCar(0, 200);
    race.Start();
    const Flames& flames = GetParam();
    car.isAccelerating = flames.accelerating;
    car.increaseSpeed = flames.increaseSpeed;
    car.decreaseSpeed = flames.decreaseSpeed;
    car.timeForwardPlayer = flames.timeForwardPlayer;
    car.distanceWithPlayer = flames.distanceWithPlayer;
    if (flames.before) car.parIncreaseNitroInstant->Play();
    Step(3);
    EXPECT_EQ(car.parIncreaseNitroInstant->IsPlaying(), flames.after);
}

// A negative distance means behind the player. The first row lights the flames: speed is being
// added, the throttle is down and the car is 30 behind. The last four begin with burning flames
// and change one input each, a slowdown, no throttle, a time ahead of 2.5 or no added speed, and
// each must put them out.
INSTANTIATE_TEST_SUITE_P(Table, RivalFlames,
                         testing::Values(Flames{20, 0, true, 0, -30, false, true},
                                         // Level with the player or ahead of it, they stay as they were.
                                         Flames{20, 0, true, 0, 0, false, false}, Flames{20, 0, true, 0, 5, true, true},
                                         Flames{20, 5, true, 0, -30, true, false},
                                         Flames{20, 0, false, 0, -30, true, false},
                                         Flames{20, 0, true, 2.5f, -30, true, false},
                                         Flames{0, 0, true, 0, -30, true, false}));

// Six runs, two shapes at three speeds. The slow end would fall off the top of a loop and the fast
// end would fly off a crest if nothing held the car to the road.
TEST_F(CarTest, ALoopOrACrestHoldsACarAtEverySpeed) {
    for (const auto& sketch : {proving::Loop(), proving::Crest()}) {
        for (const float speed : {60.f, 250.f, 450.f}) {
            RaceTrack& race = Track(sketch);
            CarController& car = race.AddCar(0, speed);
            car.alwaysMaxSpeed = true;
            race.Start();
            car.isAccelerating = true;
            float lowest = kInfinity;
            ASSERT_TRUE(RunUntil(
                [&] {
                    // Height is measured in the road's own frame at the car, so it stays
                    // meaningful upside down in the loop. The minimum is kept over the whole run,
                    // because a brief dip into the road would be gone by the finish.
                    lowest =
                        std::min(lowest, RoadFrame::Of(car.curentSameple).PointToLocal(car.GetNode().Position()).y);
                    return car.isWin || car.isDie;
                },
                60))
                << sketch.name << " at " << speed;
            EXPECT_TRUE(car.isWin && !car.isDie) << sketch.name << " at " << speed;
            EXPECT_GT(lowest, -0.5f) << sketch.name << " at " << speed << ": the car sank into the road";
            // The finished track goes before the next is built, with a step in between, so that
            // two tracks never overlap in the same scene.
            race.root.Destroy();
            Step();
        }
    }
}

} // namespace
} // namespace ribbon
