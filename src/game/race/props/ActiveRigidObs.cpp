/*
 * Breaks a stack once and then clears it up: the trigger latches isActive, Burst releases the
 * pieces, and HideWhenUnseen repeats on a timer until no piece is left. SetsOff and Burst are
 * virtual, so a derived class can change what triggers the stack and how it falls while the order
 * of steps stays here.
 */
#include "game/race/props/ActiveRigidObs.h"
#include "engine/scene/Node.h"

#include "engine/physics/RigidBody.h"
#include "game/race/props/PropSight.h"
#include "game/race/props/PropTrigger.h"
#include "game/race/props/RigidPieces.h"

namespace ribbon {

bool ActiveRigidObs::SetsOff(const Collider& other) const {
    return CarOf(other) != nullptr;
}

void ActiveRigidObs::Burst() {
    ReleasePieces(rigids);
}

void ActiveRigidObs::OnTriggerEnter(Collider& other) {
    if (isActive || !SetsOff(other)) return;
    isActive = true;
    Burst();
    if (onBurst) onBurst();
    if (!hiding.isHideObject) return GetNode().SetActive(false);
    HideWhenUnseen();
}

void ActiveRigidObs::HideWhenUnseen() {
    AfterUnscaled(hiding.timeDelayHide, [this] {
        bool anyLeft = false;
        for (RigidBody* piece : rigids) {
            Node& node = piece->GetNode();
            // Pieces hidden in an earlier round are passed over, so they can't keep the timer
            // going.
            if (!node.IsActive()) continue;
            if (IsInView(node.Position())) {
                // One piece in view is enough to keep the stack's node active for another round, 5
                // seconds by default.
                anyLeft = true;
            } else {
                node.SetActive(false);
            }
        }
        if (!anyLeft) return GetNode().SetActive(false);
        HideWhenUnseen();
    });
}

} // namespace ribbon
