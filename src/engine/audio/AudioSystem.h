#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace ribbon {

class AudioSource;
class AlDevice;
class Node;

/// Where the mix goes.
enum class AudioOutput {
    None,     ///< nowhere: sources play and end on time, and nothing is heard
    Speakers, ///< the system's default device; when it cannot be opened the game runs silent
    Memory,   ///< a buffer, rendered as the frames run, for tests that listen
};

/// What is playing. The engine keeps its own account of every voice, so that when a sound ends depends on the
/// frames alone and never on the device; the device is told at the end of each frame what to play and how.
class AudioSystem {
public:
    struct Voice {
        const AudioSource* source;
        std::shared_ptr<const AudioClip> clip;
        float volumeScale;
        bool oneShot;
        double position = 0; ///< seconds into the clip
        uint32_t handle = 0; ///< the device's voice, once it has one
        bool fresh = true;   ///< started this frame, so not yet moved on
    };

    explicit AudioSystem(AudioOutput output);
    ~AudioSystem();

    AudioMixer& Mixer() { return mixer; }
    bool HasDevice() const { return device != nullptr; }

    /// Advances every voice by the frame's unscaled time and hands the device their settings. Nothing advances while
    /// the clock is held.
    void EndFrame();
    /// While the app is away from the screen the device stays quiet.
    void SetPaused(bool value);

    /// With `AudioOutput::Memory`: the stereo frames mixed since the last call, as pairs of samples from -1 to 1.
    std::vector<float> TakeMix();

    size_t VoiceCount() const { return voices.size(); }

    // For `AudioListener`.
    void AddListener(const Node& node);
    void RemoveListener(const Node& node);

    // For `AudioSource`.
    void Start(const AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale, bool oneShot);
    void StopOwn(const AudioSource& source);
    void StopAll(const AudioSource& source);
    const Voice* Playing(const AudioSource& source) const;

private:
    void Sync(Voice& voice);
    void Release(Voice& voice);
    template <class Match>
    void StopWhere(const Match& match);

    AudioMixer mixer;
    std::unique_ptr<AlDevice> device;
    std::vector<Voice> voices;
    std::vector<const Node*> listeners; ///< running, the newest last
    bool memory;
    bool paused = false;
    bool held = false;
    std::vector<float> mix;   ///< rendered, not yet taken
    double pendingFrames = 0; ///< the part of a frame that is due but not yet rendered
};

AudioSystem& Audio();

} // namespace ribbon
