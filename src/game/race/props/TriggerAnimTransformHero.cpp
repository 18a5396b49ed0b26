/*
 * Holds the figure in its idle state until the player's car enters; from then on `isTrigger` turns
 * further entries away, so the animation is not restarted.
 */
#include "game/race/props/TriggerAnimTransformHero.h"
#include "engine/scene/Node.h"

#include "engine/animation/NodeAnimator.h"
#include "game/race/props/PropTrigger.h"

namespace ribbon {

TriggerAnimTransformHero::TriggerAnimTransformHero(Node& node, NodeAnimator& animator)
    : Component(node), animator(animator) {
    animator.Play("Idle");
}

void TriggerAnimTransformHero::OnTriggerEnter(Collider& other) {
    if (isTrigger || !IsPlayerCar(other)) return;
    isTrigger = true;
    animator.Play("TransformHero");
}

} // namespace ribbon
