/*
 * Swings a danger between live and quiet on timers that re-arm each other: Start waits once, and
 * each Attack ends by scheduling the next.
 */
#include "game/race/hazards/AttackerInterval.h"

#include "engine/particles/ParticleEffect.h"

namespace ribbon {

void AttackerInterval::Start() {
    if (objCollider) objCollider->SetActive(false);
    After(timDelay, [this] { Attack(); });
}

void AttackerInterval::Attack() {
    if (parAttack) parAttack->Play();
    if (objCollider) objCollider->SetActive(true);
    if (onChange) onChange(true);
    // With the defaults, a full cycle takes 4 unscaled seconds, 2 live and 2 quiet.
    AfterUnscaled(timeExists, [this] {
        if (parAttack) parAttack->Stop();
        if (objCollider) objCollider->SetActive(false);
        if (onChange) onChange(false);
        AfterUnscaled(timeInterval, [this] { Attack(); });
    });
}

} // namespace ribbon
