/*
 * Swaps a target node for its effect node and back; there is no latch, so repeated Active calls
 * replay the sound.
 */
#include "game/race/props/ActiveEffectController.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"

namespace ribbon {

void ActiveEffectController::Init() {
    effect.SetActive(false);
    target.SetActive(true);
}

void ActiveEffectController::Active() {
    effect.SetActive(true);
    target.SetActive(false);
    if (audioS) audioS->Play();
}

} // namespace ribbon
