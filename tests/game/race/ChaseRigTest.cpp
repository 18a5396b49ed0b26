/*
 * Checks the chase camera alone, without a scene car or a track. The fixture keeps a ChasedCar
 * record that it moves along z in fixed steps, hands it to the rig at each step with its own
 * clock, and reads the camera back through Pose. The roadAhead callback also notes how many metres
 * ahead the rig asked for, and OnScreen turns a pose into screen positions, so the tests can judge
 * what a viewer would see.
 */
#include "game/race/camera/ChaseRig.h"

#include "engine/data/Resources.h"
#include "engine/time/FrameClock.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

/// A car on a straight road along z.
class ChaseRigTest : public EngineTest {
protected:
    ChaseRigTest() {
        car.road = {.up = kUp, .forward = kForward};
        car.roadAhead = [this](float metres) {
            asked = metres;
            return SplineSample{.position = car.road.position + kForward * metres, .up = kUp, .forward = kForward};
        };
        // Snap comes last because it already asks roadAhead for a point.
        rig.Snap(car);
    }

    void Drive(float seconds) {
        // Rounds to whole fixed steps. Only z moves, so road.position.x stays on the middle of the
        // road while a test sets the car's lane through position.x.
        for (long step = std::lround(seconds / FrameClock::kFixedStep); step > 0; --step) {
            now += FrameClock::kFixedStep;
            car.position.z = car.road.position.z += car.speed / 3.6f * FrameClock::kFixedStep;
            rig.Step(car, now);
        }
    }

    /// Where a point shows on a 9:16 screen, from -1 to 1 each way.
    Vec2 OnScreen(Vec3 point) const {
        const CameraData1 pose = rig.Pose();
        // The conjugate of a unit rotation is its inverse, so this is the point in camera space.
        // Dividing by depth times the tangent of half the vertical angle puts the top edge at 1;
        // the width is 9/16 of the height, hence the 16/9 on x. The result has meaning only for
        // points in front of the camera.
        const Vec3 seen = glm::conjugate(pose.rotation) * (point - pose.position);
        return Vec2(seen.x * 16 / 9, seen.y) / (seen.z * std::tan(glm::radians(pose.fieldOfView / 2)));
    }

    FollowCarCameraParameters tuning = Content().Load<FollowCarCameraParameters>("Race/Camera");
    // Built from tuning, so it has to be declared after it. Tests that change tuning later count
    // on the rig seeing the change.
    ChaseRig rig{tuning};
    ChasedCar car;
    double now = 0;
    float asked = 0; ///< metres: how far ahead the rig last looked down the road
};

TEST_F(ChaseRigTest, KeepsTheWholeCarLargeAndLowAndTheRoadAheadInViewAtEverySpeedAndInEveryLane) {
    for (const float speed : {0.f, 150.f, 280.f, 400.f}) {
        for (const float lane : {0.f, -7.f, 7.f}) {
            SCOPED_TRACE(fmt::format("{} km/h, {} m off the middle", speed, lane));
            if (speed > 300) rig.StartNitro(now);
            car.speed = speed;
            car.position.x = lane;
            Drive(2);
            const Vec2 left = OnScreen(car.position + Vec3(-0.95f, 0, -2.1f));
            const Vec2 right = OnScreen(car.position + Vec3(0.95f, 0, -2.1f));
            // The screen is 2 units wide, so the car's rear, 1.9 metres across, has to fill more
            // than a quarter of it.
            EXPECT_GT(right.x - left.x, 0.5f);
            EXPECT_LT(std::max(-left.x, right.x), 0.9f);
            EXPECT_NEAR(left.y, -0.55f, 0.2f);
            // From lane 7 the offset of -14 gives x = -7, the opposite lane, 60 metres on.
            EXPECT_LT(std::abs(OnScreen(car.position + Vec3(-2 * lane, 0, 60)).x), 1) << "the far side of the road";
        }
    }
}

TEST_F(ChaseRigTest, LooksAsFarDownTheRoadAsTheMomentAsks) {
    const FloatRange& ahead = tuning.lookAtPointOnOffsetByCarSpeed;
    const float fastest = tuning.targetSpeedRangeForCalculations.max;
    const float middle = (tuning.targetSpeedRangeForCalculations.min + fastest) / 2;
    enum class Then { Step, Respawn, Reset };
    struct Case {
        const char* moment;
        float speed;
        bool held;
        Then then;
        float metres;
    };
    for (const Case& c : std::vector<Case>{
             {"racing slowly", 0, false, Then::Step, ahead.min},
             {"racing at mid speed", middle, false, Then::Step, ahead.Lerp(0.5f)},
             {"racing beyond the range", fastest + 100, false, Then::Step, ahead.max},
             {"held on the grid behind the menus", fastest, true, Then::Step, 3},
             {"back on the road after a wreck at speed", fastest, false, Then::Respawn, ahead.max},
             {"a new race on the grid", fastest, false, Then::Reset, 0.1f},
         }) {
        SCOPED_TRACE(c.moment);
        car.held = false;
        car.speed = c.speed;
        Drive(0.1f);
        car.held = c.held;
        if (c.then == Then::Step) Drive(0.02f);
        if (c.then == Then::Respawn) rig.Snap(car);
        if (c.then == Then::Reset) rig.Snap(car, 0.1f);
        EXPECT_NEAR(asked, c.metres, 1e-4f);
    }

    // Held, it counts as standing still whatever the speed that it reports.
    car.held = true;
    car.speed = fastest;
    Drive(2);
    EXPECT_NEAR(rig.Pose().fieldOfView, tuning.cameraFovRangeByCarSpeed.min, 0.01f);
}

TEST_F(ChaseRigTest, NitroWidensTheViewInARampAndOnlyTheBaseIsScaledForTallScreens) {
    tuning.cameraFovRangeByCarSpeed = {60, 60};
    tuning.cameraFovSmoothingTime = 0;
    tuning.maxFieldOfViewNitro = 10;
    tuning.timeChangeFieldNitro = 0.4f;
    rig.RecalculateAspectRatioFactor({1080, 2340});
    const auto addedAfter = [&](float seconds) {
        Drive(seconds);
        // A 1080 by 2340 screen is 2340 / 1080 * 9 / 16 = 1.21875 times as tall as a 9:16 one, so
        // the base of 60 degrees becomes 73.125. The nitro's 10 are added unscaled, half of them
        // after 0.2 of the 0.4 seconds.
        return rig.Pose().fieldOfView - 73.125f;
    };
    rig.StartNitro(now);
    EXPECT_NEAR(addedAfter(0.2f), 5, 0.01f);
    EXPECT_NEAR(addedAfter(1), 10, 0.01f);
    rig.EndNitro(now);
    EXPECT_NEAR(addedAfter(0.2f), 5, 0.01f);
    EXPECT_NEAR(addedAfter(0.3f), 0, 0.01f);
}

TEST_F(ChaseRigTest, ANitroCutShortEasesTheCameraBackFromWhereItWas) {
    tuning.cameraFollowSmoothingTimeRangeBySpeed = {0, 0}; // the camera stands where its offset puts it
    car.speed = 250;
    Drive(1);
    const auto behind = [&] { return rig.Pose().position - car.position; };
    rig.StartNitro(now);
    Drive(tuning.timeChangeFieldNitro / 5);
    const Vec3 early = behind();
    rig.EndNitro(now);
    Drive(0.02f);
    EXPECT_LT(glm::distance(behind(), early), glm::length(tuning.offsetFromCarAtMaxNitro) / 5);
}

TEST_F(ChaseRigTest, AWreckHoldsThePoseWhileTheStrongestShakePlaysOut) {
    tuning.curveShake = {{0, 1}, {1, 1}};
    car.speed = 200;
    Drive(1);
    const Vec3 held = rig.Pose().position;
    car.dead = true;
    rig.StartShake(kRight, 0.4f, now);
    rig.StartShake(-kRight, 0.3f, now);
    Drive(0.1f);
    // The flat curve keeps each shake at full strength. The result is 0.4, not 0.1, so the weaker
    // shake that started later is neither added nor takes over.
    EXPECT_NEAR(rig.Pose().position.x - held.x, 0.4f, 0.001f);
    Drive(tuning.duringShake);
    EXPECT_EQ(rig.Pose().position, held);
}

TEST_F(ChaseRigTest, AfterTheFinishItLooksBackAtTheCarFromAhead) {
    car.speed = 100;
    car.position.x = 4;
    Drive(1);
    car.finished = true;
    rig.Finish(now);
    Drive(1.3f);
    EXPECT_GT(rig.Pose().position.z, car.position.z + 4);
    EXPECT_LT(glm::length(OnScreen(car.position)), 0.6f);
}

} // namespace
} // namespace ribbon
