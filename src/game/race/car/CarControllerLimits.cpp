// How CarController keeps a car pointed down the road: its direction of travel near the direction toward its
// steering target, its heading near the road's, and its tilt near the road's normal. What lies within a limit is left
// alone, so the body keeps its own motion there; the rotation is set directly, and the angular velocity kept.

#include "engine/physics/RigidBody.h"
#include "game/race/car/CarController.h"
#include "game/race/car/CarMovementParameters.h"

namespace ribbon {

// The frame's forward points at the steering target, so the angle to forward is how far the car's
// travel misses it. Only the part of the velocity in the frame's ground plane is turned; its
// length and the upward part stay, so the clamp changes direction and not speed.
Vec3 CarController::ClampVelocityXZByAngleToTargetDirection(const RoadFrame& f, Vec3 velocity) const {
    if (glm::dot(velocity, velocity) <= 0.01f) return velocity;
    const Vec3 local = f.DirectionToLocal(velocity);
    const Vec3 flat = Flat(local);
    // A car moving almost straight along the frame's up has no direction in the plane to measure
    // or turn.
    if (glm::dot(flat, flat) <= 0.01f) return velocity;

    const CarMovementParameters& handling = Handling();
    const float gap =
        handling.lateralOffsetRangeForVelocityClamping.GetInverseLerpValue(std::abs(nextOffset - currentOffset));
    const float allowed = handling.minMaxVelocityAngleDeviationFromTargetPointDirectionByLateralOffset.Lerp(
        handling.velocityAngleDeviationFromTargetPointDirectionByLateralOffsetCurve.Evaluate(gap));
    if (Angle(flat, kForward) <= allowed) return velocity;

    // The turn stops at the limit on the side the car already drifts to: at 30 degrees off with 10
    // allowed, it goes on at 10 degrees on that side.
    const Quat turn = RotateTowards(kNoRotation, LookRotation(flat, kUp), allowed);
    Vec3 clamped = turn * kForward * glm::length(flat);
    clamped.y = local.y;
    return f.DirectionToWorld(clamped);
}

void CarController::ClampRotation(const RoadFrame& m, float dt, float tilt) {
    const CarMovementParameters& handling = Handling();
    const Quat rotation = GetNode().Rotation();
    const Vec3 heading = Flat(m.DirectionToLocal(rotation * kForward));
    const float allowed = handling.allowedYRotationDeviationFromRoadDirectionAnglesRange.Lerp(
        handling.lateralOffsetRangeForRotationClamping.GetInverseLerpValue(std::abs(nextOffset - currentOffset)));
    // Within the limit the yaw is left alone, but the tilt is still checked.
    if (Angle(heading, kForward) <= allowed) {
        return GetNode().SetRotation(CalculateRotationClampedToRoadNormal(m, rotation, dt));
    }

    const Quat along = LookRotation(Normalized(heading), kUp);
    const Quat limit = RotateTowards(kNoRotation, along, allowed);
    const float rate =
        handling.rotationClampingSpeedMultiplierOverDeviationFromRoadNormal.Evaluate(
            handling.angleDeviationRangeFromRoadNormalForRotationClamping.GetInverseLerpValue(tilt)) *
        handling.rotationSlerpTOverNormalizedLateralOffset.Lerp(
            handling.rotationSlerpByNormalizedLateralOffsetCurve.Evaluate(std::abs(normalizedLateralOffset)));
    // The share is capped at 1, so a long step ends at the limit and not past it. A heading 40
    // degrees off with 10 allowed and a share of 0.5 comes to 25 degrees, a yaw of 15 degrees back
    // toward the road.
    const Vec3 toward = glm::slerp(along, limit, Clamp01(rate * dt)) * kForward;
    // Multiplied on the right, the yaw turns the car about its own up, so it leaves the tilt for
    // the next call to judge.
    const float yaw = SignedAngle(heading, toward, kUp);
    GetNode().SetRotation(CalculateRotationClampedToRoadNormal(m, rotation * AngleAxis(yaw, kUp), dt));
}

Quat CarController::CalculateRotationClampedToRoadNormal(const RoadFrame& m, Quat rotation, float dt) const {
    const CarMovementParameters& handling = Handling();
    const float tilt = Angle(rotation * kUp, m.Up());
    // Beyond this tilt the car is not pulled upright; CheckDeaths times one that lies overturned.
    if (tilt >= handling.maxAngleDeviationFromRoadNormalForClamping) return rotation;
    const float height = handling.offsetFromRoadSurfaceRangeForClampingToRoadNormal.GetInverseLerpValue(heighAboveRoad);
    const float allowed = handling.maxAllowedAngleDeviationFromRoadNormalByOffsetFromRoad.Lerp(height);
    if (tilt <= allowed) return rotation;
    const Quat limit = RotateTowards(m.rotation, rotation, allowed);
    const float rate = handling.rotationClampingToRoadNormalSlerpTByOffsetFromRoad.Lerp(height);
    // The result becomes the rotation the next step starts from, so it is normalized to keep
    // rounding errors from building up.
    return glm::normalize(glm::slerp(rotation, limit, Clamp01(rate * dt)));
}

} // namespace ribbon
