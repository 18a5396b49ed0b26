/*
 * Turns one held pointer into acceleration and sideways steering, once per update. While gameplay
 * runs, a hold sets the car accelerating; the frame then either counts as a swipe, which sends its
 * length as an offset change, or falls through to the edge hold, which may send a timed one. The
 * last swipe's direction outlives the swipe and decides which edge can hold.
 */
#include "game/race/car/CarMovementControl.h"

#include "engine/time/FrameClock.h"
#include "engine/ui/Pointer.h"
#include "game/race/car/CarController.h"
#include "game/race/car/GlobalGameParameters.h"

namespace ribbon {
namespace {

constexpr float kReferenceWidth = 1080; ///< pixels
constexpr float kLeastSwipe = 0.5f;     ///< reference pixels in one frame

} // namespace

void CarMovementControl::Update() {
    const Pointer& pointer = Input();
    if (!pointer.IsHeld() || !CallHook(carController.race.isGameplay, false)) {
        carController.isAccelerating = false;
        isTouchStarted = false;
        return;
    }
    carController.isAccelerating = true;
    const float x = pointer.Position().x;
    // A new hold measures from where it lands; otherwise the gap from the previous touch would
    // count as a swipe.
    if (!isTouchStarted) {
        isTouchStarted = true;
        lastSwipeDirection = Swipe::None;
        touchLastXPosition = x;
    }

    const GlobalGameParameters& tuning = GlobalGameParameters::Instance();
    const float width = pointer.ScreenSize().x;
    const float scale = kReferenceWidth / width;
    // On a screen 540 wide the scale is 2, so a move of 3 pixels counts as 6.
    const float moved = (x - touchLastXPosition) * scale;
    if (std::abs(moved) >= kLeastSwipe) {
        lastSwipeDirection = moved > 0 ? Swipe::Right : Swipe::Left;
        carController.ChangeOffsetInput(moved / tuning.swipeLengthToOffsetByOneUnit);
        // Moves on only when a swipe counts, so slower drift adds up over frames until it reaches
        // the threshold.
        touchLastXPosition = x;
        return;
    }

    const FloatRange& edges = tuning.constantLateralOffsetScreenXPositionRange;
    const float fromLeft = x * scale;
    const float fromMiddle = (x - width / 2) * scale;
    const bool holdsRight = lastSwipeDirection == Swipe::Right && fromLeft > edges.max;
    const bool holdsLeft = lastSwipeDirection == Swipe::Left && fromLeft < edges.min;
    if (!holdsRight && !holdsLeft) return;
    const float speed =
        tuning.constantLateralOffsetChangingSpeedRange.Lerp(edges.GetInverseLerpValue(std::abs(fromMiddle)));
    const float amount = speed * Clock().Delta();
    carController.ChangeOffsetInput(fromMiddle >= 0 ? amount : -amount);
}

} // namespace ribbon
