/*
 * Waits for the follower to reach its last end, then either restarts it or asks again each second
 * until both places are out of view.
 */
#include "game/race/props/LoopSplineFollow.h"

#include "engine/scene/Node.h"
#include "engine/spline/SplineFollower.h"
#include "game/race/props/PropSight.h"

namespace ribbon {
namespace {

constexpr float kRetrySeconds = 1; ///< unscaled

} // namespace

LoopSplineFollow::LoopSplineFollow(Node& node, SplineFollower& splineFollower)
    : Component(node), splineFollower(splineFollower), direction(splineFollower.direction) {
    (direction > 0 ? splineFollower.onEndReached : splineFollower.onBeginningReached).Connect(*this, [this] {
        Arrived();
    });
}

void LoopSplineFollow::Arrived() {
    // A path runs from 0 to 1, so a backward follower ends at 0 and must restart at 1.
    const double start = direction > 0 ? 0 : 1;
    if (IsInView(splineFollower.GetNode().Position()) ||
        IsInView(splineFollower.GetSpline().Evaluate(start).position)) {
        return TryLater();
    }
    splineFollower.Restart(start);
}

void LoopSplineFollow::TryLater() {
    // Keeps a single retry pending.
    _tweenDelay.Stop();
    _tweenDelay = AfterUnscaled(kRetrySeconds, [this] { Arrived(); });
}

} // namespace ribbon
