/*
 * Switches a pad between ready and dark: a touch turns collider and glow off together, and a timer
 * turns both on again.
 */
#include "game/race/props/InCreaseSpeedRoadBox.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"

namespace ribbon {
namespace {

constexpr float kDarkSeconds = 0.5f;

} // namespace

void InCreaseSpeedRoadBox::Init(bool active) {
    GetNode().SetActive(active);
    // Brings back a collider and glow that an earlier touch left off.
    if (active) Reactive();
}

void InCreaseSpeedRoadBox::OnCar() {
    capsuleCollider.SetEnabled(false);
    fx.SetActive(false);
    par.Restart();
    After(kDarkSeconds, [this] { Reactive(); });
}

void InCreaseSpeedRoadBox::Reactive() {
    capsuleCollider.SetEnabled(true);
    fx.SetActive(true);
}

} // namespace ribbon
