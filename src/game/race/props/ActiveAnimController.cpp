/*
 * Plays a set piece once behind a latch: Active sets the flag and turns the trigger off, and Init
 * undoes both.
 */
#include "game/race/props/ActiveAnimController.h"

#include "engine/animation/NodeAnimator.h"
#include "engine/physics/Collider.h"

namespace ribbon {

void ActiveAnimController::Init() {
    isActived = false;
    activeCollider.SetEnabled(true);
    anim.Play("awake");
}

void ActiveAnimController::Active() {
    if (isActived) return;
    isActived = true;
    activeCollider.SetEnabled(false);
    anim.Play("active");
}

} // namespace ribbon
