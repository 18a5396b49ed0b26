#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace ribbon {

/// 16-bit samples packed into four bits each by adaptive steps, a quarter of their size: for long music, which is
/// held for the whole game but heard only a little at a time. Each block of frames starts from a state of its own,
/// so that a reader can begin anywhere, and reading a whole clip gives the same samples wherever it began, so that a
/// loop meets its start just as the clip it was packed from does.
class PackedSamples {
public:
    static constexpr int64_t kBlockFrames = 4096;

    PackedSamples() = default;
    /// Interleaved samples of `channels` channels.
    PackedSamples(std::span<const int16_t> samples, int channels);

    int64_t Frames() const { return frames; }
    int Channels() const { return channels; }
    bool IsEmpty() const { return frames == 0; }
    size_t Bytes() const { return nibbles.size() + starts.size() * sizeof(State); }

    /// Reads on from a frame, a frame after another.
    class Reader {
    public:
        Reader(const PackedSamples& packed, int64_t frame);
        /// Fills `count` frames of interleaved samples; past the end it comes round to the start.
        void Read(int16_t* out, int64_t count);

    private:
        void Seek(int64_t frame);

        const PackedSamples& packed;
        int64_t frame = 0;
        std::vector<int32_t> predicted; ///< of each channel
        std::vector<int32_t> step;      ///< of each channel, an index into the table of steps
    };

    /// Every frame from the start.
    std::vector<int16_t> Unpack() const;

private:
    friend class SamplePacker;

    /// Of one channel at the start of a block.
    struct State {
        int16_t predicted = 0;
        uint8_t step = 0;
    };

    int channels = 1;
    int64_t frames = 0;
    std::vector<uint8_t> nibbles; ///< two samples a byte, interleaved as the samples were, low half first
    std::vector<State> starts;    ///< of every channel of each block
};

/// Packs samples a stretch at a time, for a clip that takes longer to pack than a frame lasts. The samples must
/// stay as they are until it is done.
class SamplePacker {
public:
    SamplePacker(std::span<const int16_t> samples, int channels);
    /// Packs up to `count` more frames. True once all are packed.
    bool Step(int64_t count);
    /// What was packed, once all is.
    PackedSamples Take() { return std::move(packed); }

private:
    std::span<const int16_t> samples;
    PackedSamples packed;
    int64_t frame = 0;              ///< the next to pack
    std::vector<int32_t> predicted; ///< of each channel
    std::vector<int32_t> step;      ///< of each channel
};

} // namespace ribbon
