/*
 * Repeats a rocket's climb through timers: Launch animates the height, and the end of the climb
 * starts two waits, one to put the rocket back and one to launch again.
 */
#include "game/race/hazards/RocketFireLoop.h"

#include "engine/scene/Node.h"

namespace ribbon {
namespace {

// Must stay shorter than kNextLaunch, as both count from the end of the climb: back at 0.1 and off
// at 1 leaves 0.9 seconds on the pad.
constexpr float kBackOnPad = 0.1f; ///< seconds, unscaled, after it vanished
constexpr float kNextLaunch = 1;   ///< seconds, unscaled, after the climb ended

} // namespace

void RocketFireLoop::Launch() {
    rocket.SetLocalPosition(posStart);
    if (onLaunch) onLaunch();
    const auto climb = [this](float height) {
        // Only the height is driven, so the x and z of posEnd play no part.
        const Vec3 at = rocket.LocalPosition();
        rocket.SetLocalPosition({at.x, height, at.z});
    };
    Animate(Between(posStart.y, posEnd.y, kClimbSeconds, climb, Ease::InQuad)).OnComplete([this] {
        rocket.SetActive(false);
        AfterUnscaled(kBackOnPad, [this] {
            rocket.SetLocalPosition(posStart);
            rocket.SetActive(true);
        });
        AfterUnscaled(kNextLaunch, [this] { Launch(); });
    });
}

} // namespace ribbon
