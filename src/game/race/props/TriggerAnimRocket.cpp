/*
 * Plays the rocket's launch at most once, whichever of the trigger and an outside `Fire` comes
 * first, then switches off its own node.
 */
#include "game/race/props/TriggerAnimRocket.h"
#include "engine/scene/Node.h"

#include "engine/animation/NodeAnimator.h"
#include "game/race/props/PropTrigger.h"

namespace ribbon {

TriggerAnimRocket::TriggerAnimRocket(Node& node, NodeAnimator& animRocket) : Component(node), animRocket(animRocket) {
    animRocket.Play("Idle");
}

void TriggerAnimRocket::Fire() {
    // Reads the old flag while setting it.
    if (std::exchange(launched, true)) return;
    animRocket.Play("Active");
    GetNode().SetActive(false);
}

void TriggerAnimRocket::OnTriggerEnter(Collider& other) {
    if (IsPlayerCar(other)) Fire();
}

} // namespace ribbon
