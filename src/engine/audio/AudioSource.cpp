/*
 * Passes requests on to the audio system, which holds the voices; the source keeps no playing
 * state itself and looks its own voice up when asked.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"

namespace ribbon {

AudioSource::AudioSource(Node& node, std::shared_ptr<const AudioClip> clip) : Component(node), clip(std::move(clip)) {}

AudioSource::~AudioSource() {
    // Voices point back at their source without owning it, so none may remain once it is gone.
    Audio().StopAll(*this);
}

void AudioSource::Play() {
    Audio().StopOwn(*this);
    // The last argument marks a one-shot; false makes this the source's own voice, the one that a
    // later `Play` replaces.
    if (clip) Audio().Start(*this, clip, 1, false);
}

void AudioSource::Stop() {
    Audio().StopAll(*this);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale) {
    if (shot) Audio().Start(*this, std::move(shot), volumeScale, true);
}

bool AudioSource::IsPlaying() const {
    return Audio().Playing(*this) != nullptr;
}

float AudioSource::Time() const {
    const auto* voice = Audio().Playing(*this);
    return voice ? static_cast<float>(voice->position) : 0;
}

} // namespace ribbon
