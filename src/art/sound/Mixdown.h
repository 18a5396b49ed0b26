#pragma once

#include "art/sound/Synth.h"
#include "engine/audio/AudioClip.h"

namespace ribbon::art {

/// Seconds past its end that a loop is made for, to blend into its start.
inline constexpr float kLoopBlend = 0.05f;

/// Samples of one or two channels that sounds are put together in, and the finish that makes them a clip: every voice
/// renders into one, and a whole sound is one that the voices are mixed into.
class Mixdown {
public:
    Mixdown(int channels, int64_t frames) : channels(channels), samples(size_t(channels * frames)) {}

    int Channels() const { return channels; }
    int64_t Frames() const { return int64_t(samples.size()) / channels; }
    float* Frame(int64_t frame) { return samples.data() + frame * channels; }
    const float* Frame(int64_t frame) const { return samples.data() + frame * channels; }
    /// Makes it longer, with silence, or shorter.
    void Resize(int64_t frames) { samples.resize(size_t(frames * channels)); }

    /// Adds another at a frame, with a gain and a place from -1 (left) to 1 (right). What falls past the end is lost
    /// or, with `wrap`, comes round to the start, as in a loop that plays on.
    void Mix(const Mixdown& source, int64_t at, float gain, float pan, bool wrap = false);
    /// Ends a loop after `length` frames: what lies past it was made as the loop's continuation, and is blended into
    /// the start so that the end runs into the start without a step.
    void FoldLoop(int64_t length);
    /// Passes every channel through an echo; a loop is passed twice, so that its start hears its end.
    void AddEcho(const EchoSettings& settings, bool loop);
    /// How a mixdown is finished into a clip.
    struct Finish {
        float gain = 1;
        float drive = 0;   ///< of soft saturation that rounds off the peaks; nothing then passes 1 / drive
        float fadeIn = 0;  ///< seconds from silence at the start
        float fadeOut = 0; ///< seconds to silence at the end
    };

    /// Ramps the first and last `seconds` from and to silence, so that a sound starts and stops without a click.
    void FadeEnds(float inSeconds, float outSeconds);
    /// Takes out any offset from zero, then applies the gain, the saturation and the fades, and rounds to 16 bits.
    AudioClip ToClip(std::string name, const Finish& finish) const;

private:
    int channels;
    std::vector<float> samples; ///< interleaved
};

} // namespace ribbon::art
