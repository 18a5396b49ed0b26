/*
 * Packs 16-bit samples into four-bit codes and unpacks them, keeping a running prediction and step
 * for each channel. The packer picks a code and at once applies it to its own state, and the
 * reader applies the stored codes through the same function, so both pass through the same states.
 * At the start of each block the packer saves the state of every channel. A reader restores the
 * nearest saved state before the frame it wants and decodes forward from there.
 */
#include "engine/audio/PackedSamples.h"

#include <algorithm>
#include <array>

namespace ribbon {
namespace {

// The steps and their adaptation of the common 4-bit scheme: a large code widens the step, a small one narrows it.
constexpr std::array<int32_t, 89> kSteps = {
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
// Looked up by the low three bits of a code, as the sign does not matter to the step.
constexpr std::array<int32_t, 8> kStepChange = {-1, -1, -1, -1, 2, 4, 6, 8};
constexpr int64_t kLeadIn = 256; ///< frames

/// Applies one code to a channel's state, as both the packer and the reader do, and gives the sample.
int16_t Apply(uint8_t code, int32_t& predicted, int32_t& step) {
    // From a prediction of 0 and step 0, code 5 gives 0 + 7 + 1 = 8, and the step moves on by 4 to
    // a size of 11.
    const int32_t size = kSteps[size_t(step)];
    int32_t change = size >> 3;
    if (code & 4) change += size;
    if (code & 2) change += size >> 1;
    if (code & 1) change += size >> 2;
    predicted = std::clamp(predicted + (code & 8 ? -change : change), -32768, 32767);
    step = std::clamp(step + kStepChange[code & 7], 0, int32_t(kSteps.size()) - 1);
    return int16_t(predicted);
}

/// The code that brings the prediction nearest to a sample.
uint8_t Code(int32_t sample, int32_t predicted, int32_t step) {
    // A sample 10 above the prediction, at step 0, takes 7 and then 3, which gives code 6; `Apply`
    // turns that back into 10.
    int32_t difference = sample - predicted;
    uint8_t code = 0;
    if (difference < 0) {
        code = 8;
        difference = -difference;
    }
    int32_t size = kSteps[size_t(step)];
    for (uint8_t bit = 4; bit > 0; bit >>= 1, size >>= 1) {
        if (difference >= size) {
            code |= bit;
            difference -= size;
        }
    }
    return code;
}

} // namespace

PackedSamples::PackedSamples(std::span<const int16_t> samples, int channels) {
    SamplePacker packing(samples, channels);
    packing.Step(int64_t(samples.size()));
    *this = packing.Take();
}

SamplePacker::SamplePacker(std::span<const int16_t> samples, int channels) : samples(samples) {
    packed.channels = std::max(1, channels);
    // Samples that do not fill a last frame are dropped: 7 samples of 2 channels make 3 frames.
    packed.frames = int64_t(samples.size()) / packed.channels;
    const auto count = size_t(packed.frames * packed.channels);
    // Rounded up for an odd count, and zeroed because `Step` only sets bits in it.
    packed.nibbles.assign((count + 1) / 2, 0);
    predicted.assign(size_t(packed.channels), 0);
    step.assign(size_t(packed.channels), 0);
    // The clip may be a loop, whose start follows its end: packing starts from the state that its end leaves, so that
    // the start is as near the truth coming round as it is the first time.
    for (size_t i = count - std::min(count, size_t(kLeadIn * packed.channels)); i < count; ++i) {
        const auto channel = i % size_t(packed.channels);
        // The codes are thrown away here; only the state they leave is kept.
        Apply(Code(samples[i], predicted[channel], step[channel]), predicted[channel], step[channel]);
    }
}

bool SamplePacker::Step(int64_t count) {
    const int channels = packed.channels;
    for (const int64_t end = std::min(packed.frames, frame + count); frame < end; ++frame) {
        for (int c = 0; c < channels; ++c) {
            if (frame % PackedSamples::kBlockFrames == 0) {
                // Saved before the frame's own codes are applied, one state a channel in turn,
                // which is the order `Seek` counts on.
                packed.starts.push_back({int16_t(predicted[size_t(c)]), uint8_t(step[size_t(c)])});
            }
            const auto i = size_t(frame * channels + c);
            const uint8_t code = Code(samples[i], predicted[size_t(c)], step[size_t(c)]);
            Apply(code, predicted[size_t(c)], step[size_t(c)]);
            packed.nibbles[i / 2] |= uint8_t(i % 2 ? code << 4 : code);
        }
    }
    return frame == packed.frames;
}

PackedSamples::Reader::Reader(const PackedSamples& packed, int64_t frame)
    : packed(packed), predicted(size_t(packed.channels)), step(size_t(packed.channels)) {
    Seek(packed.frames > 0 ? frame % packed.frames : 0);
}

// Frame 5000 lies in block 1, so decoding starts from the state saved at 4096 and passes over 904
// frames.
void PackedSamples::Reader::Seek(int64_t to) {
    if (packed.frames == 0) return;
    const int64_t block = to / kBlockFrames;
    for (int c = 0; c < packed.channels; ++c) {
        const State& start = packed.starts[size_t(block * packed.channels + c)];
        predicted[size_t(c)] = start.predicted;
        step[size_t(c)] = start.step;
    }
    frame = block * kBlockFrames;
    for (; frame < to; ++frame) {
        for (int c = 0; c < packed.channels; ++c) {
            const auto i = size_t(frame * packed.channels + c);
            Apply(uint8_t(packed.nibbles[i / 2] >> (i % 2 ? 4 : 0)) & 15, predicted[size_t(c)], step[size_t(c)]);
        }
    }
}

void PackedSamples::Reader::Read(int16_t* out, int64_t count) {
    if (packed.frames == 0) {
        std::fill_n(out, count * packed.channels, int16_t(0));
        return;
    }
    for (int64_t n = 0; n < count; ++n) {
        // Seeking restores the saved state as well as the place. With the state that the end left,
        // the start would decode differently the second time round.
        if (frame == packed.frames) Seek(0);
        for (int c = 0; c < packed.channels; ++c) {
            const auto i = size_t(frame * packed.channels + c);
            const auto code = uint8_t(packed.nibbles[i / 2] >> (i % 2 ? 4 : 0)) & 15;
            *out++ = Apply(uint8_t(code), predicted[size_t(c)], step[size_t(c)]);
        }
        ++frame;
    }
}

std::vector<int16_t> PackedSamples::Unpack() const {
    std::vector<int16_t> samples(size_t(frames * channels));
    Reader(*this, 0).Read(samples.data(), frames);
    return samples;
}

} // namespace ribbon
