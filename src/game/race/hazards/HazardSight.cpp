#include "game/race/hazards/HazardSight.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/spline/SplineFollower.h"
#include "game/race/hazards/ObstacleVehMove.h"

namespace ribbon {
namespace {

constexpr float kLongestGuess = 3;   ///< seconds ahead that a driver guesses where a moving danger will be
constexpr float kGuessSpread = 0.3f; ///< seconds of its sideways speed allowed either way for a wrong guess
constexpr float kBehind = 3;         ///< metres behind the car at which a danger still counts

} // namespace

Vec3 HazardVelocity(const Collider& collider) {
    if (const RigidBody* body = collider.Body(); body && !body->IsKinematic()) return body->Velocity();
    if (const auto* vehicle = collider.GetNode().FindAbove<ObstacleVehMove>()) return vehicle->Velocity();
    if (const auto* follower = collider.GetNode().FindAbove<SplineFollower>(); follower && follower->follow)
        return follower->GetNode().Forward() * follower->followSpeed * float(follower->direction);
    return Vec3(0);
}

std::optional<HazardSight> HazardSight::Of(const Collider& collider, const RoadFrame& road, float speed, float range) {
    const float ahead = road.PointToLocal(collider.Center()).z;
    if (ahead < -kBehind || ahead > range) return std::nullopt;
    return At(collider, road, ahead, speed);
}

HazardSight HazardSight::At(const Collider& collider, const RoadFrame& beside, float ahead, float speed) {
    const float offset = beside.PointToLocal(collider.Center()).x;
    const float across = collider.ReachAlong(beside.DirectionToWorld(kRight));
    const Vec3 velocity = beside.DirectionToLocal(HazardVelocity(collider));
    if (velocity == Vec3(0)) return {ahead, offset, across};
    const float closing = std::max(speed - velocity.z, 1.f);
    const float when = std::clamp(ahead / closing, 0.f, kLongestGuess);
    return {ahead, offset + velocity.x * when, across + std::abs(velocity.x) * kGuessSpread};
}

} // namespace ribbon
