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
    const Vec3 local = road.PointToLocal(collider.Center());
    if (local.z < -kBehind || local.z > range) return std::nullopt;
    const float across = collider.ReachAlong(road.DirectionToWorld(kRight));
    const Vec3 velocity = road.DirectionToLocal(HazardVelocity(collider));
    if (velocity == Vec3(0)) return HazardSight{local.z, local.x, across};
    const float closing = std::max(speed - velocity.z, 1.f);
    const float when = std::clamp(local.z / closing, 0.f, kLongestGuess);
    return HazardSight{local.z, local.x + velocity.x * when, across + std::abs(velocity.x) * kGuessSpread};
}

} // namespace ribbon
