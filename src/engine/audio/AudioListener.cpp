/*
 * Keeps its node among the audio system's listeners for as long as it is switched on.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace ribbon {

void AudioListener::OnEnable() {
    Audio().AddListener(GetNode());
}

void AudioListener::OnDisable() {
    Audio().RemoveListener(GetNode());
}

} // namespace ribbon
