/*
 * Plays "Move" at the first car's touch; the box, once disabled, is itself the record that this
 * has happened.
 */
#include "game/race/props/GhostCtrl.h"
#include "engine/scene/Node.h"

#include "engine/animation/NodeAnimator.h"
#include "engine/physics/Collider.h"
#include "game/race/props/PropTrigger.h"

namespace ribbon {

void GhostCtrl::OnTriggerEnter(Collider& other) {
    if (!box.IsEnabled() || !CarOf(other)) return;
    box.SetEnabled(false);
    anim.Play("Move");
}

} // namespace ribbon
