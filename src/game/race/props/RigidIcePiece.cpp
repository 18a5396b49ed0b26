/*
 * Shatters a block once by kicking its pieces, then switches its node off after a delay.
 */
#include "game/race/props/RigidIcePiece.h"
#include "engine/scene/Node.h"

#include "game/race/props/RigidPieces.h"

namespace ribbon {
namespace {

constexpr float kLasts = 2.5f; ///< seconds, unscaled

} // namespace

void RigidIcePiece::Play() {
    // Marked before anything else runs, so a call from within onBurst does nothing.
    if (std::exchange(played, true)) return;
    BurstPieces(rigids, minForce, maxForce, [](Vec3) { return kUp; });
    if (onBurst) onBurst();
    AfterUnscaled(kLasts, [this] { GetNode().SetActive(false); });
}

} // namespace ribbon
