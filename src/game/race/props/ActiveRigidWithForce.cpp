#include "game/race/props/ActiveRigidWithForce.h"

#include "engine/scene/Node.h"
#include "game/race/props/PropTrigger.h"
#include "game/race/props/RigidPieces.h"

namespace ribbon {
namespace {

constexpr float kTooNear = 0.00001f; ///< metres within which a piece has no way out from the middle

} // namespace

bool ActiveRigidWithForce::SetsOff(const Collider& other) const {
    return IsPlayerCar(other);
}

void ActiveRigidWithForce::Burst() {
    const Vec3 middle = GetNode().Position();
    BurstPieces(rigids, minForce, maxForce, [middle](Vec3 piece) {
        const Vec3 away = piece - middle;
        const float distance = glm::length(away);
        return distance < kTooNear ? Vec3(0) : away / distance;
    });
}

} // namespace ribbon
