/*
 * Plays a finger on the screen through the shared Input and checks what CarMovementControl makes
 * of it: the throttle and the car's lateral target. The car is never started, so the tests read
 * its target and not its path. A press or move counts only once a Step has run, and screen pixels
 * are halved to get reference pixels.
 */
#include "engine/time/FrameClock.h"
#include "engine/ui/Pointer.h"
#include "game/race/RaceFixture.h"
#include "game/race/car/CarMovementControl.h"
#include "game/race/car/GlobalGameParameters.h"

namespace ribbon {
namespace {

/// The player's finger on a screen of 2160 by 3840, twice the reference width, steering a car held on its grid.
class TouchInput : public CarTest {
protected:
    void SetUp() override {
        RaceTrack& race = Track(proving::Straight());
        car = &race.AddCar(0, 200);
        // Replaces the answer that AddCar gave, so a test can leave and rejoin the race.
        car->race.isGameplay = [this] { return racing; };
        TestScene().Root().AddChild("Input").Add<CarMovementControl>(*car);
        Input().SetScreenSize({2160, 3840});
        // The target need not be 0 on this grid place, so offsets are measured from here.
        start = car->targetOffset;
    }

    // Input outlives the test, so the finger is lifted for whatever runs next.
    void TearDown() override { Input().Release(); }

    /// Metres that the lateral target has moved.
    float Offset() const { return car->targetOffset - start; }

    CarController* car = nullptr;
    float start = 0;
    bool racing = true;
};

// The lateral metres that a swipe is worth: if the setting were 50, 100 reference pixels would
// move the target by 2.
float UnitsOfSwipe(float referencePixels) {
    return referencePixels / GlobalGameParameters::Instance().swipeLengthToOffsetByOneUnit;
}

TEST_F(TouchInput, AFingerAcceleratesAndARestingOneThatNeverSwipedDoesNotSteer) {
    Input().Press({2100, 2000});
    Step(30);
    EXPECT_TRUE(car->isAccelerating);
    EXPECT_EQ(Offset(), 0) << "even at the edge of the screen";
    Input().Release();
    Step();
    EXPECT_FALSE(car->isAccelerating);
}

TEST_F(TouchInput, ASwipeCountsInReferencePixelsAndAMoveUnderHalfOfOneIsARest) {
    Input().Press({1080, 2000});
    Step();
    Input().Move({1082, 2000});
    Step();
    EXPECT_NEAR(Offset(), UnitsOfSwipe(1), 1e-5);
    Input().Move({1082.9f, 2000});
    Step();
    EXPECT_NEAR(Offset(), UnitsOfSwipe(1), 1e-5) << "0.45 of a reference pixel";
    // A rest leaves the last swipe's place where it was.
    Input().Move({900, 2000});
    Step();
    // From 1082 to 900 is -182 screen pixels, or -91 reference ones, added to the 1 swiped before.
    // Counted from the rest at 1082.9 it would be -91.45.
    EXPECT_NEAR(Offset(), UnitsOfSwipe(1 - 91), 1e-4);
}

TEST_F(TouchInput, AFingerRestingBeyondTheEdgeItSweptTowardKeepsSteeringThatWay) {
    const GlobalGameParameters& tuning = GlobalGameParameters::Instance();
    const float edge = tuning.constantLateralOffsetScreenXPositionRange.max * 2;
    Input().Press({edge - 20, 2000});
    Step();
    Input().Move({edge + 20, 2000});
    Step();
    // Taken after the swipe, so that only the steering of the resting finger is measured below.
    const float swiped = Offset();
    Step(30);
    // Reference pixels right of the middle: an x of 2100 would give 510.
    const float fromMiddle = (edge + 20 - 1080) / 2;
    const float speed = tuning.constantLateralOffsetChangingSpeedRange.Lerp(
        tuning.constantLateralOffsetScreenXPositionRange.GetInverseLerpValue(fromMiddle));
    EXPECT_NEAR(Offset() - swiped, speed * 30 * Clock().Delta(), 1e-3);

    // Resting inside the edge, or beyond the other one, does nothing.
    Input().Move({1500, 2000});
    Step();
    // Read after the step, since the move back is itself a swipe and shifts the target.
    const float inside = Offset();
    Step(10);
    EXPECT_EQ(Offset(), inside);
}

TEST_F(TouchInput, LeavingTheRaceLetsGoAtOnceAndTheNextTouchStartsAfresh) {
    Input().Press({1000, 2000});
    Step();
    Input().Move({2150, 2000});
    Step();
    racing = false;
    Step();
    EXPECT_FALSE(car->isAccelerating) << "the finger is still down";
    racing = true;
    // No new press is made: the finger still down counts as a new touch once the race is on again.
    Step();
    EXPECT_TRUE(car->isAccelerating);
    const float held = Offset();
    Step(20);
    // Exactly equal although the finger rests near the right edge, because the swipe that brought
    // it there belongs to the touch before.
    EXPECT_EQ(Offset(), held) << "a new touch has swiped nowhere yet";
}

} // namespace
} // namespace ribbon
