#include <cmath>
#include <numbers>

#include "engine/audio/AudioSource.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

/// A steady tone of the given length, at half of full scale.
std::shared_ptr<const AudioClip> Tone(float seconds, int channels = 1) {
    auto clip = std::make_shared<AudioClip>();
    clip->channels = channels;
    const int frames = static_cast<int>(seconds * AudioClip::kSampleRate);
    for (int i = 0; i < frames; ++i) {
        const double wave = std::sin(2 * std::numbers::pi * 440 * i / AudioClip::kSampleRate);
        for (int c = 0; c < channels; ++c) clip->samples.push_back(static_cast<int16_t>(16384 * wave));
    }
    return clip;
}

/// The loudest sample of each channel.
std::pair<float, float> Peaks(const std::vector<float>& mix) {
    float left = 0, right = 0;
    for (size_t i = 0; i + 1 < mix.size(); i += 2) {
        left = std::max(left, std::abs(mix[i]));
        right = std::max(right, std::abs(mix[i + 1]));
    }
    return {left, right};
}

class AudioTest : public FrameTest {
protected:
    EngineSettings Listening() {
        EngineSettings settings = Settings();
        settings.audio = AudioOutput::Memory;
        return settings;
    }

    AudioSource& MakeSource(std::shared_ptr<const AudioClip> clip) {
        return Scenes().Kept().Add<AudioSource>("Source", std::move(clip));
    }
};

TEST_F(AudioTest, VoicesEndByTheFramesAloneAndLoopsGoOn) {
    Engine engine(Settings());
    AudioSource& once = MakeSource(Tone(0.5f));
    AudioSource& looped = MakeSource(Tone(0.5f));
    looped.loop = true;
    once.Play();
    looped.Play();
    RunFor(0.4);
    EXPECT_TRUE(once.IsPlaying());
    EXPECT_NEAR(once.Time(), 0.4f - 1 / 60.0f, 1e-3f); // a voice moves on from the frame after the one that began it
    RunFor(0.2);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looped.IsPlaying());
    EXPECT_LT(looped.Time(), 0.2f);

    looped.pitch = 2; // twice as fast through the clip
    const float before = looped.Time();
    RunFor(0.1);
    EXPECT_NEAR(std::fmod(looped.Time() - before + 0.5f, 0.5f), 0.2f, 1e-3f);
}

TEST_F(AudioTest, OneShotsOverlapAndStopEndsThemAll) {
    Engine engine(Settings());
    AudioSource& source = MakeSource(nullptr);
    source.PlayOneShot(Tone(1), 0.7f);
    source.PlayOneShot(Tone(1), 0.7f);
    Step();
    EXPECT_EQ(Audio().VoiceCount(), 2u);
    EXPECT_FALSE(source.IsPlaying()); // one-shots are not its own voice
    source.Stop();
    EXPECT_EQ(Audio().VoiceCount(), 0u);

    source.clip = Tone(1);
    source.Play();
    source.GetNode().SetActive(false);
    EXPECT_EQ(Audio().VoiceCount(), 0u);
}

TEST_F(AudioTest, NothingMovesWhileTheClockIsHeld) {
    Engine engine(Settings());
    AudioSource& source = MakeSource(Tone(1));
    source.Play();
    Step(2);
    const float before = source.Time();
    Clock().SetHeld(true);
    RunFor(2);
    EXPECT_FLOAT_EQ(source.Time(), before);
    Clock().SetHeld(false);
    Step();
    EXPECT_GT(source.Time(), before);
}

// A packed clip reaches the device a little at a time: a loop shorter than what is fed ahead comes round within a
// buffer, and one longer than it is fed from several; neither may fall silent or stop, and each sounds as unpacked.
TEST_F(AudioTest, PackedLoopsPlayOnWithoutAGapAndSoundAsTheirSamples) {
    Engine engine(Listening());
    if (!Audio().HasDevice()) GTEST_SKIP() << "no loopback device";
    for (const float seconds : {0.3f, 2.5f}) {
        SCOPED_TRACE(seconds);
        auto packed = std::make_shared<AudioClip>(*Tone(seconds, 2));
        packed->Pack();
        AudioSource& source = MakeSource(packed);
        source.loop = true;
        source.Play();
        RunFor(0.1);
        Audio().TakeMix();
        RunFor(4);
        const std::vector<float> mix = Audio().TakeMix();
        ASSERT_GT(mix.size(), size_t(3.5 * AudioClip::kSampleRate) * 2);
        // The tone's peaks come every 100 frames or so: a run of 200 quiet ones is a gap.
        size_t quiet = 0, longestQuiet = 0;
        for (size_t i = 0; i < mix.size(); i += 2) {
            quiet = std::abs(mix[i]) < 0.05f ? quiet + 1 : 0;
            longestQuiet = std::max(longestQuiet, quiet);
        }
        EXPECT_LT(longestQuiet, 200u);
        EXPECT_NEAR(Peaks(mix).first, Peaks(mix).second, 0.01f);
        EXPECT_GT(Peaks(mix).first, 0.25f);
        source.Stop();
        RunFor(0.1);
        Audio().TakeMix();
        RunFor(0.1);
        EXPECT_LT(Peaks(Audio().TakeMix()).first, 1e-4f);
    }
}

TEST_F(AudioTest, GroupsScaleTheirSourcesAndEightyDecibelsDownIsSilence) {
    Engine engine(Listening());
    if (!Audio().HasDevice()) GTEST_SKIP() << "no loopback device";
    Audio().Mixer().Define("VolEffects", 0);
    AudioSource& source = MakeSource(Tone(2));
    source.mixerGroup = "VolEffects";
    source.loop = true;
    source.Play();
    RunFor(0.3);
    const float full = Peaks(Audio().TakeMix()).first;
    EXPECT_GT(full, 0.25f); // a centred voice is shared between the two sides

    EXPECT_TRUE(Audio().Mixer().SetFloat("VolEffects", -6.0206f));
    RunFor(0.3);
    Audio().TakeMix();
    RunFor(0.3);
    EXPECT_NEAR(Peaks(Audio().TakeMix()).first, full / 2, 0.03f);

    Audio().Mixer().SetFloat("VolEffects", AudioMixer::kSilentDb);
    RunFor(0.3);
    Audio().TakeMix();
    RunFor(0.3);
    EXPECT_LT(Peaks(Audio().TakeMix()).first, 1e-4f);
    EXPECT_FALSE(Audio().Mixer().SetFloat("NoSuchGroup", 0));
}

TEST_F(AudioTest, ASoundOnTheRightIsLouderOnTheRight) {
    Engine engine(Listening());
    if (!Audio().HasDevice()) GTEST_SKIP() << "no loopback device";
    Scenes().Kept().Add<Camera>("Listener"); // at the origin, looking along +z
    AudioSource& source = MakeSource(Tone(2));
    source.spatial = true;
    source.GetNode().SetPosition({20, 0, 5});
    source.Play();
    RunFor(0.5);
    const auto [left, right] = Peaks(Audio().TakeMix());
    EXPECT_GT(right, left * 1.5f);
}

} // namespace
} // namespace ribbon
