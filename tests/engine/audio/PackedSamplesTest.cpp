#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"
#include "engine/math/Random.h"

namespace ribbon {
namespace {

/// Stereo that loops: two tones of whole turns in its length, a swell, and some noise, loud enough to need large steps.
std::vector<int16_t> Loop(int64_t frames) {
    std::vector<int16_t> samples;
    Random random(7);
    for (int64_t i = 0; i < frames; ++i) {
        const double t = double(i) / double(frames);
        const double swell = 0.6 + 0.4 * std::sin(2 * std::numbers::pi * 3 * t);
        const double left = std::sin(2 * std::numbers::pi * 220 * t) * swell + 0.05 * (random.Unit() - 0.5);
        const double right = std::sin(2 * std::numbers::pi * 1330 * t) * 0.7;
        samples.push_back(int16_t(20000 * left));
        samples.push_back(int16_t(20000 * right));
    }
    return samples;
}

double ErrorDecibels(const std::vector<int16_t>& truth, const std::vector<int16_t>& heard) {
    double signal = 0, error = 0;
    for (size_t i = 0; i < truth.size(); ++i) {
        signal += double(truth[i]) * truth[i];
        error += double(truth[i] - heard[i]) * (truth[i] - heard[i]);
    }
    return 10 * std::log10(error / signal);
}

TEST(PackedSamplesTest, APackedClipKeepsItsSoundInAQuarterOfItsSize) {
    const std::vector<int16_t> truth = Loop(3 * PackedSamples::kBlockFrames + 123);
    AudioClip clip{.samples = truth, .channels = 2};
    clip.Pack();
    EXPECT_EQ(clip.samples.capacity(), 0u); // what it was packed from is let go
    EXPECT_EQ(clip.Frames(), truth.size() / 2);
    EXPECT_LT(clip.packed.Bytes(), truth.size() * sizeof(int16_t) / 3.9);
    const std::vector<int16_t> heard = clip.packed.Unpack();
    ASSERT_EQ(heard.size(), truth.size());
    EXPECT_LT(ErrorDecibels(truth, heard), -25); // loud high tones are the hardest: the game's music does better
}

TEST(PackedSamplesTest, AReaderGivesTheSameSamplesWhereverItBeginsAndComesRoundAtTheEnd) {
    const std::vector<int16_t> truth = Loop(2 * PackedSamples::kBlockFrames + 500);
    const PackedSamples packed(truth, 2);
    const std::vector<int16_t> whole = packed.Unpack();
    const int64_t frames = packed.Frames();
    for (const int64_t from : {int64_t(0), int64_t(1), PackedSamples::kBlockFrames - 1, PackedSamples::kBlockFrames,
                               PackedSamples::kBlockFrames + 77, frames - 3, frames + 10}) {
        SCOPED_TRACE(from);
        PackedSamples::Reader reader(packed, from);
        std::vector<int16_t> read(2 * 1000);
        reader.Read(read.data(), 400); // in two parts, as a stream is read
        reader.Read(read.data() + 800, 600);
        for (int64_t i = 0; i < 1000; ++i) {
            const auto at = size_t((from + i) % frames);
            ASSERT_EQ(read[size_t(2 * i)], whole[2 * at]) << i;
            ASSERT_EQ(read[size_t(2 * i + 1)], whole[2 * at + 1]) << i;
        }
    }
}

TEST(PackedSamplesTest, ALoopMeetsItsStartWithoutAClick) {
    const std::vector<int16_t> truth = Loop(PackedSamples::kBlockFrames + 900);
    const std::vector<int16_t> heard = PackedSamples(truth, 2).Unpack();
    // Its first frames, which follow its last as it comes round, are as near the truth as the rest.
    int first = 0, rest = 0;
    for (size_t i = 0; i < truth.size(); ++i)
        (i < 128 ? first : rest) = std::max(i < 128 ? first : rest, std::abs(truth[i] - heard[i]));
    EXPECT_LE(first, rest);
    EXPECT_LT(std::abs(heard[0] - truth[0]), 600);
}

TEST(PackedSamplesTest, NothingPackedReadsAsSilence) {
    const PackedSamples packed;
    EXPECT_TRUE(packed.IsEmpty());
    std::vector<int16_t> read(8, 5);
    PackedSamples::Reader(packed, 3).Read(read.data(), 8);
    EXPECT_EQ(read, std::vector<int16_t>(8, 0));
}

} // namespace
} // namespace ribbon
