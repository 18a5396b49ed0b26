#include "game/race/props/TriggerAnimRocket.h"
#include "engine/scene/Node.h"

#include "engine/animation/NodeAnimator.h"
#include "game/race/props/PropTrigger.h"

namespace ribbon {

TriggerAnimRocket::TriggerAnimRocket(Node& node, NodeAnimator& animRocket) : Component(node), animRocket(animRocket) {
    animRocket.Play("Idle");
}

void TriggerAnimRocket::Fire() {
    animRocket.Play("Active");
}

void TriggerAnimRocket::OnTriggerEnter(Collider& other) {
    if (!IsPlayerCar(other)) return;
    animRocket.Play("Active");
    GetNode().SetActive(false);
}

} // namespace ribbon
