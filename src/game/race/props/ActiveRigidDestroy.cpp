/*
 * Releases a structure's pieces and hides them after a wait. The latch is set on the first call
 * and not cleared here, so later calls do nothing.
 */
#include "game/race/props/ActiveRigidDestroy.h"
#include "engine/scene/Node.h"

#include "engine/physics/RigidBody.h"
#include "game/race/props/RigidPieces.h"

namespace ribbon {
namespace {

constexpr float kLasts = 1; ///< seconds, unscaled

} // namespace

void ActiveRigidDestroy::Destroy() {
    if (std::exchange(destroyed, true)) return;
    ReleasePieces(rigids);
    if (onBurst) onBurst();
    AfterUnscaled(kLasts, [this] {
        for (RigidBody* piece : rigids) piece->GetNode().SetActive(false);
    });
}

} // namespace ribbon
