#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/PackedSamples.h"

namespace ribbon {

/// A sound held in memory as 16-bit samples, mono or interleaved stereo, or packed, as long music is. Clips are built
/// once from their descriptions by the art layer and shared by every source that plays them.
struct AudioClip {
    static constexpr int kSampleRate = 44100; ///< samples a second, for every clip of the game

    std::string name;             ///< its resource path, for the log
    std::vector<int16_t> samples; ///< interleaved when there are two channels; empty when packed
    PackedSamples packed;
    int channels = 1; ///< 1 can be placed in the world; 2 is always heard as it is
    int sampleRate = kSampleRate;

    size_t Frames() const {
        if (!packed.IsEmpty()) return size_t(packed.Frames());
        return channels > 0 ? samples.size() / channels : 0;
    }
    /// The same sound in a quarter of the memory.
    void Pack() {
        packed = PackedSamples(samples, channels);
        std::vector<int16_t>().swap(samples); // assigning {} would keep the memory
    }
    /// Seconds.
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(sampleRate); }
};

} // namespace ribbon
