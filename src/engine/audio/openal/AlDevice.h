#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"

namespace ribbon {

/// How one voice is to sound this frame.
struct VoiceSettings {
    float gain = 1; ///< its source's volume times its group's
    float pitch = 1;
    bool loop = false;
    bool spatial = false;
    Vec3 position{0};      ///< in the world, for a spatial voice
    float minDistance = 1; ///< metres
    float maxDistance = 1; ///< metres
};

/// The sound card, or a loopback device that renders into memory, through OpenAL. It knows nothing of sources or
/// frames: it plays what it is told, and keeps each clip's samples once for all the voices that play it. A packed
/// clip is unpacked only a little ahead of where its voice plays, into a few buffers that take turns.
class AlDevice {
public:
    /// Nothing when no device can be opened; the reason is logged.
    static std::unique_ptr<AlDevice> Open(bool loopback);
    ~AlDevice();

    /// A voice that plays from the start of the clip; 0 when the device has no voice to spare.
    /// A packed clip's voice is kept fed by `Update`, which is to be called every frame.
    uint32_t Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings);
    void Update(uint32_t voice, const VoiceSettings& settings);
    void Stop(uint32_t voice);

    /// The listener's place and heading in the world.
    void SetListener(Vec3 position, Quat rotation);
    void SetPaused(bool value);

    /// For the loopback device: mixes `frames` more stereo frames onto the end of `out`.
    void Render(std::vector<float>& out, size_t frames);

    /// Forgets the samples of clips that nothing else holds any more.
    void ReleaseUnusedBuffers();

private:
    struct Handles;
    struct Stream;

    explicit AlDevice(std::unique_ptr<Handles> handles);
    uint32_t BufferOf(const std::shared_ptr<const AudioClip>& clip);
    void Feed(uint32_t voice, Stream& stream);

    std::unique_ptr<Handles> handles;
    std::map<const AudioClip*, std::pair<std::shared_ptr<const AudioClip>, uint32_t>> buffers;
    std::vector<uint32_t> made;                          ///< every voice, playing or not
    std::vector<uint32_t> idle;                          ///< voices that have finished, ready for reuse
    std::map<uint32_t, std::unique_ptr<Stream>> streams; ///< of the voices that play packed clips
};

} // namespace ribbon
