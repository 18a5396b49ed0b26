#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace ribbon {

/// Plays clips from where its node stands. It has one voice of its own, which `Play` restarts, and any number of
/// one-shots that overlap it. Everything it plays stops when it is switched off or destroyed.
///
/// Its settings may change while it plays: the engine hands them to the voices at the end of every frame.
class AudioSource : public Component {
public:
    explicit AudioSource(Node& node, std::shared_ptr<const AudioClip> clip = nullptr);
    ~AudioSource() override;

    std::shared_ptr<const AudioClip> clip;
    float volume = 1;           ///< 0 to 1
    float pitch = 1;            ///< how fast the clip is played, and so how high it sounds
    bool loop = false;          ///< of its own voice
    bool spatial = false;       ///< heard from its node's place; otherwise the same wherever the listener is
    float minDistance = 5;      ///< metres within which a spatial source is heard at its full volume
    float maxDistance = 400;    ///< metres beyond which it grows no quieter
    std::string mixerGroup;     ///< the group of the mixer it sounds through; empty for none
    bool playsOnEnable = false; ///< plays `clip` whenever it is switched on, its first time included

    /// Plays `clip` from its start, cutting off what its own voice played before.
    void Play();
    /// Stops its own voice and every one-shot.
    void Stop();
    /// Plays a clip once over whatever is playing, at `volumeScale` times the source's volume.
    void PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale = 1);

    /// Whether its own voice is playing.
    bool IsPlaying() const;
    /// Seconds into the clip of its own voice.
    float Time() const;

private:
    void OnEnable() override {
        if (playsOnEnable) Play();
    }
    void OnDisable() override { Stop(); }
};

} // namespace ribbon
