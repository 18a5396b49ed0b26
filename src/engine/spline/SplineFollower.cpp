/*
 * Keeps a place on a spline as a share of its length and turns it into a pose for the node, on a
 * restart and in each fixed step that moves.
 */
#include "engine/spline/SplineFollower.h"

#include "engine/scene/Node.h"
#include "engine/time/FrameClock.h"

namespace ribbon {

SplineFollower::SplineFollower(Node& node, Spline spline) : Component(node), spline(std::move(spline)) {
    node.Interpolate();
}

void SplineFollower::Restart(double startPercent) {
    percent = std::clamp(startPercent, 0., 1.);
    Place();
    GetNode().SkipInterpolation();
}

void SplineFollower::FixedUpdate() {
    const double goal = direction > 0 ? 1 : 0;
    if (!follow || percent == goal || spline.Length() == 0) return;

    // Metres become a share of the length, 0.05 a second at speed 10 on 200 metres. The clamp
    // gives exactly 0 or 1, which the comparisons with `goal` need.
    percent = std::clamp(percent + double(direction) * followSpeed * FrameClock::kFixedStep / spline.Length(), 0., 1.);
    Place();
    if (percent == goal) (direction > 0 ? onEndReached : onBeginningReached)();
}

void SplineFollower::Place() {
    const SplineSample sample = spline.Evaluate(percent);
    GetNode().SetPose(sample.TransformPoint({offset, 0}), LookRotation(sample.forward * float(direction), sample.up));
}

} // namespace ribbon
