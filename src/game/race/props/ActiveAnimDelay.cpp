/*
 * Starts a row of animators together or in sequence, once until Init readies it again. The
 * sequence is a chain of timers, each carrying the index of the next animator.
 */
#include "game/race/props/ActiveAnimDelay.h"

#include "engine/animation/NodeAnimator.h"
#include "engine/physics/Collider.h"

namespace ribbon {

void ActiveAnimDelay::Init() {
    for (NodeAnimator* animator : animators) animator->Play("idle");
    // Cancels a sequence still under way, which would otherwise go on playing "active" on pieces
    // that were just reset.
    StopTasks();
    isActive = false;
    colliders.SetEnabled(true);
}

void ActiveAnimDelay::Active() {
    if (isActive) return;
    isActive = true;
    colliders.SetEnabled(false);
    if (timeDelay > 0) return PlayFrom(0);
    for (NodeAnimator* animator : animators) animator->Play("active");
}

void ActiveAnimDelay::PlayFrom(size_t index) {
    if (index >= animators.size()) return;
    animators[index]->Play("active");
    After(timeDelay, [this, index] { PlayFrom(index + 1); });
}

} // namespace ribbon
