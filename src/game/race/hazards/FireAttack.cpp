/*
 * Flame and OnAttackDone take turns, the second called from outside once the effect stops.
 */
#include "game/race/hazards/FireAttack.h"

#include "engine/particles/ParticleEffect.h"

namespace ribbon {

void FireAttack::OnAttackDone() {
    AfterUnscaled(timeDelay, [this] { Flame(); });
}

void FireAttack::Flame() {
    parFire.Restart();
    objCollider.SetActive(true);
    if (onFlame) onFlame();
    // A hide still pending from the last burst would cut this one short.
    _tweenPar.Stop();
    _tweenPar = AfterUnscaled(timeDelayHideCollider, [this] { objCollider.SetActive(false); });
}

} // namespace ribbon
