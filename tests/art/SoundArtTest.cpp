/*
 * Tests sounds in three ways: the game's own descriptions are built and their samples measured,
 * short descriptions written in place are compared with figures known from arithmetic, and faulty
 * ones must be refused with the place of the fault. The measuring functions each reduce a clip to
 * one figure, in decibels or in crossings a second. `Heard` supplies the game's sounds with their
 * samples unpacked, while `Build` turns text straight into a clip. The tests of the game's sounds
 * need the engine fixture; the synth and notation tests do without, and the last test starts an
 * engine for each case.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "art/sound/Notation.h"
#include "art/sound/SoundLibrary.h"
#include "art/sound/Synth.h"
#include "engine/Engine.h"
#include "engine/data/Resources.h"
#include "support/Harness.h"

namespace ribbon::art {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using SoundArtTest = EngineTest;

/// What the game asks for by name.
const char* const kClips[] = {"UI/Click",
                              "UI/Change",
                              "UI/Goods",
                              "UI/Unlock",
                              "UI/Upgrade",
                              "UI/Endgame",
                              "UI/Star",
                              "UI/Pop",
                              "UI/CollectPoint",
                              "UI/GoodsFly",
                              "Slot/Loop",
                              "Slot/Stop",
                              "Weapons/ShootBullet",
                              "Weapons/ShootRocket",
                              "Weapons/Explosion",
                              "Garage/CarEngine",
                              "Garage/CarDrift",
                              "Car/EngineIdle",
                              "Car/EngineLow",
                              "Car/EngineMid",
                              "Car/EngineHigh",
                              "Car/Tyre",
                              "Car/Tyre2",
                              "Car/Hit",
                              "Car/Hit2",
                              "Car/Hit3",
                              "Car/Land",
                              "Car/Explosion",
                              "Car/Nitro",
                              "Race/Shield",
                              "Race/ShieldBreak",
                              "Race/Freeze",
                              "Race/IceBreak",
                              "Race/Pad",
                              "Race/Fireworks",
                              "Race/Countdown",
                              "Race/CountdownGo",
                              "Music/Menu",
                              "Music/InGame",
                              "Music/EndGame"};

// The floor of 1e-9 gives silence a finite -180 dB instead of minus infinity.
float Decibels(double level) {
    return float(20 * std::log10(std::max(level, 1e-9)));
}

// Channels lie interleaved: in stereo, channel 1 of frame 5 is `samples[11]`.
float Sample(const AudioClip& clip, size_t frame, int channel) {
    return float(clip.samples[frame * clip.channels + channel]) / 32768;
}

float PeakDecibels(const AudioClip& clip) {
    int peak = 0;
    // The lowest sample, -32768, counts as 32768, which is exactly 0 dB.
    for (const int16_t sample : clip.samples) peak = std::max(peak, std::abs(int(sample)));
    return Decibels(peak / 32768.);
}

/// The RMS of the loud part (10 ms blocks within 10 dB of the loudest), heard through a high pass at 100 Hz, since
/// the ear makes little of deep bass. dBFS.
float Loudness(const AudioClip& clip) {
    // What a one-pole filter keeps from one sample to the next for a corner at 100 Hz, about 0.986
    // at 44100 samples a second.
    const double pole = std::exp(-2 * kPi * 100 / kSampleRate);
    std::vector<double> blocks;
    const size_t block = size_t(0.01 * kSampleRate);
    for (int c = 0; c < clip.channels; ++c) {
        double in = 0, mid = 0, out = 0, sum = 0;
        for (size_t i = 0; i < clip.Frames(); ++i) {
            const double x = Sample(clip, i, c);
            // `in` and `mid` still hold the previous input and the previous output of the first
            // stage. The second stage needs the old `mid` beside the new `y`, so both are
            // overwritten only after `out` is worked out.
            const double y = pole * (mid + x - in); // two one-pole high passes
            out = pole * (out + y - mid);
            in = x;
            mid = y;
            sum += out * out;
            if ((i + 1) % block == 0) {
                // The first channel creates the blocks and later channels add to them, so a block
                // ends up with the mean square over all channels. Frames after the last whole
                // block are not counted.
                if (c == 0) blocks.push_back(0);
                blocks[i / block] += sum / double(block * clip.channels);
                sum = 0;
            }
        }
    }
    const double loudest = blocks.empty() ? 0 : *std::ranges::max_element(blocks);
    double sum = 0;
    int counted = 0;
    for (const double level : blocks) {
        // These are mean squares, so a tenth is 10 dB less. Leaving out pauses and tails lets a
        // short hit be compared with a steady sound.
        if (level >= loudest / 10) sum += level, ++counted;
    }
    // A clip shorter than one block has nothing to count and comes out at -180 dB.
    return Decibels(std::sqrt(sum / std::max(counted, 1)));
}

/// Upward crossings of zero a second, in the middle of the clip's first channel.
float Crossings(const AudioClip& clip) {
    // Leaving out a tenth at either end keeps onsets and fades from disturbing the count.
    const size_t first = clip.Frames() / 10, last = clip.Frames() * 9 / 10;
    int count = 0;
    // A plain tone crosses upward once a period, so crossings a second are its frequency: 440 Hz
    // gives about 176 in 0.4 s. One crossing more or less there shifts the result by 2.5 Hz.
    for (size_t i = first; i + 1 < last; ++i) count += Sample(clip, i, 0) < 0 && Sample(clip, i + 1, 0) >= 0;
    return float(count) * kSampleRate / float(last - first);
}

/// The power of the first channel from `from` for `frames` frames, coming round past the end as a loop does. dBFS.
float Level(const AudioClip& clip, size_t from, size_t frames) {
    double sum = 0;
    for (size_t i = from; i < from + frames; ++i) sum += std::pow(Sample(clip, i % clip.Frames(), 0), 2);
    return Decibels(std::sqrt(sum / double(frames)));
}

/// The power of the first channel above `cutoff` Hz, heard through a four-pole high pass, against all of it. dB.
float ShareAbove(const AudioClip& clip, float cutoff) {
    Filter stages[2] = {Filter(FilterType::high), Filter(FilterType::high)};
    for (Filter& stage : stages) stage.Tune(cutoff, 0.707f);
    double above = 0;
    for (size_t i = 0; i < clip.Frames(); ++i) {
        const float high = stages[1].Process(stages[0].Process(Sample(clip, i, 0)));
        above += high * high;
    }
    // Both levels cover the same frames, so how loud the clip is cancels out. If half the
    // amplitude passes the filter, the result is about -6 dB.
    return Decibels(std::sqrt(above / double(clip.Frames()))) - Level(clip, 0, clip.Frames());
}

AudioClip Build(const std::string& text) {
    return BuildSound(Json::Parse(text, "test.json", Json::Rules::Strict), "test");
}

/// A sound as it is heard: long music is kept packed.
std::shared_ptr<const AudioClip> Heard(const std::string& path) {
    // Kept for the whole run, so that each packed clip is unpacked only once, however many tests
    // ask for it.
    static std::map<std::string, std::shared_ptr<const AudioClip>> unpacked;
    const std::shared_ptr<const AudioClip> kept = Sound(path);
    if (kept->packed.IsEmpty()) return kept;
    std::shared_ptr<const AudioClip>& clip = unpacked[path];
    if (!clip) {
        // The clip from `Sound` is shared, so a copy is altered. Its `packed` is emptied to make
        // it look like a clip that never was packed.
        auto copy = std::make_shared<AudioClip>(*kept);
        copy->samples = kept->packed.Unpack();
        copy->packed = {};
        clip = std::move(copy);
    }
    return clip;
}

// Asks the description, not the built clip; one that does not mention `loop` is played once.
bool IsLoop(const std::string& path) {
    return Content().Read("Audio/" + path).Get("loop", false);
}

TEST_F(SoundArtTest, EverySoundBuildsWithHeadroomCentredAndSilentAtItsEnds) {
    const std::vector<std::string> paths = SoundPaths();
    // The library may hold more than these, but none of these may be missing.
    for (const char* clip : kClips) EXPECT_THAT(paths, testing::Contains(clip));
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const AudioClip& clip = *Heard(path);
        ASSERT_GT(clip.Frames(), 0u);
        EXPECT_EQ(clip.sampleRate, AudioClip::kSampleRate);
        EXPECT_EQ(clip.samples.size(), clip.Frames() * clip.channels);
        // -1 dB is about 0.891 of full scale, so no sample may go beyond 29204 either way.
        EXPECT_LE(PeakDecibels(clip), -1);
        for (int c = 0; c < clip.channels; ++c) {
            double sum = 0;
            for (size_t i = 0; i < clip.Frames(); ++i) sum += Sample(clip, i, c);
            EXPECT_LT(std::abs(sum / double(clip.Frames())), 0.002);
            // A sound played once begins and ends in silence, where a first or last sample off
            // zero would click; 0.002 is about 65 steps of 16 bits. A loop runs on across its join
            // instead, which has a test of its own.
            if (!IsLoop(path)) {
                EXPECT_LT(std::abs(Sample(clip, 0, c)), 0.002);
                EXPECT_LT(std::abs(Sample(clip, clip.Frames() - 1, c)), 0.002);
            }
        }
    }
}

TEST_F(SoundArtTest, LoopsJoinWithoutAClick) {
    int loops = 0;
    for (const std::string& path : SoundPaths()) {
        if (!IsLoop(path)) continue;
        ++loops;
        const AudioClip& clip = *Heard(path);
        for (int c = 0; c < clip.channels; ++c) {
            // The step across the join is one that at least one step in a hundred inside matches.
            const int seam = std::abs(clip.samples[size_t(c)] - clip.samples[(clip.Frames() - 1) * clip.channels + c]);
            size_t matched = 0;
            for (size_t i = 0; i + 1 < clip.Frames(); ++i) {
                const int step = clip.samples[(i + 1) * clip.channels + c] - clip.samples[i * clip.channels + c];
                // The loop is its own yardstick: a rough sound may have a larger step at the join
                // than a smooth one, as its own steps hide it.
                matched += std::abs(step) >= seam;
            }
            // In a loop of one second, that is 441 of its 44100 frames.
            EXPECT_GE(matched, clip.Frames() / 100) << path << " channel " << c;
        }
    }
    // With no loops found, the checks above would pass without having looked at anything.
    EXPECT_GE(loops, 9); // the two garage loops, the four engine layers and the music
}

TEST_F(SoundArtTest, EngineLayersHoldASteadyRevThatSurvivesBeingPitchedUp) {
    for (const char* path : {"Car/EngineIdle", "Car/EngineLow", "Car/EngineMid", "Car/EngineHigh"}) {
        SCOPED_TRACE(path);
        const AudioClip& clip = *Heard(path);
        // An eighth of a second holds a few firings even at idle. Played round and round, a swell or a dip anywhere
        // in the loop, across its join too, would beat as a pulse of its own.
        const size_t block = size_t(kSampleRate / 8);
        std::vector<float> levels;
        for (size_t from = 0; from + block <= clip.Frames(); from += block) levels.push_back(Level(clip, from, block));
        // This block straddles the join: its first half is the end of the loop, and `Level` wraps
        // round to the start for the other half.
        levels.push_back(Level(clip, clip.Frames() - block / 2, block));
        const auto [quietest, loudest] = std::ranges::minmax(levels);
        EXPECT_LT(loudest - quietest, 1.5f);
        // The race plays them at up to about twice their pitch, which takes what lies above a quarter of the sample
        // rate past the top of the band: it would fold back as hash.
        EXPECT_LT(ShareAbove(clip, kSampleRate / 4), -30);
    }
}

TEST_F(SoundArtTest, NoSoundIsMuchLouderThanItsNeighbours) {
    std::map<bool, std::vector<std::pair<float, std::string>>> groups; // music or not
    for (const std::string& path : SoundPaths()) {
        // Music is compared only with music, and the other sounds only among themselves.
        groups[path.starts_with("Music/")].emplace_back(Loudness(*Heard(path)), path);
    }
    for (auto& [music, sounds] : groups) {
        std::ranges::sort(sounds);
        // Needs the sorting above. A single sound that is far too loud hardly moves the median,
        // whereas it would drag a mean towards itself and make the others look wrong.
        const float median = sounds[sounds.size() / 2].first;
        for (const auto& [loudness, path] : sounds) {
            EXPECT_NEAR(loudness, median, music ? 1.5f : 4.f) << path;
        }
    }
}

TEST_F(SoundArtTest, MusicIsStereoAndPlaysHalfAMinuteBeforeItRepeats) {
    for (const std::string& path : SoundPaths()) {
        if (!path.starts_with("Music/")) continue;
        const AudioClip& clip = *Heard(path);
        EXPECT_EQ(clip.channels, 2) << path;
        EXPECT_GE(clip.Length(), 30) << path;
        EXPECT_TRUE(IsLoop(path)) << path;
    }
}

TEST_F(SoundArtTest, TheSameDescriptionGivesTheSameSamples) {
    for (const std::string& path : SoundPaths()) {
        AudioClip built = BuildSound(Content().Read("Audio/" + path), path);
        // Packing need not give back the exact samples, so a fresh build makes the same round trip
        // before it is compared with a clip that was kept packed.
        if (!Sound(path)->packed.IsEmpty()) built.samples = PackedSamples(built.samples, built.channels).Unpack();
        EXPECT_EQ(built.samples, Heard(path)->samples) << path;
    }
    // Compares pointers: a second request must return the very same clip, not an equal one.
    EXPECT_EQ(Sound("UI/Click").get(), Sound("UI/Click").get());
    const auto seeded = [&](int seed) {
        return Build(R"({"layers": [{"wave": "noise", "length": 0.1, "seed": )" + std::to_string(seed) + "}]}").samples;
    };
    // The seed must reach the noise, or equal samples would say nothing about it.
    EXPECT_NE(seeded(1), seeded(2));
}

TEST_F(SoundArtTest, ASoundMadeAheadIsBuiltAShareAStepAndKeptAsSoundWouldKeepIt) {
    const auto steps = [](const std::string& path) {
        int count = 1;
        // `Step` returns true once the build is finished, and that last call is counted too: a
        // sound that is ready at once gives 1.
        for (SoundBuild build(path); !build.Step();) ++count;
        return count;
    };
    EXPECT_EQ(steps("UI/Click"), 1);
    EXPECT_GT(steps("Music/Menu"), 4);
    // Counting the steps above ran this build to its end, so what comes back here should be the
    // clip that it left behind.
    const std::shared_ptr<const AudioClip> kept = Sound("Music/Menu");
    EXPECT_FALSE(kept->packed.IsEmpty());
    const AudioClip whole = BuildSound(Content().Read("Audio/Music/Menu"), "Music/Menu");
    EXPECT_EQ(kept->packed.Unpack(), PackedSamples(whole.samples, whole.channels).Unpack());

    // What was built whole meanwhile stays the clip that everyone shares.
    SoundBuild late("Music/InGame");
    late.Step();
    late.Step();
    // Asked for while `late` is still under way, the sound is built whole at once. When `late`
    // finishes, it must not replace that clip, or earlier and later callers would hold different
    // ones.
    const std::shared_ptr<const AudioClip> first = Sound("Music/InGame");
    while (!late.Step()) {
    }
    EXPECT_EQ(Sound("Music/InGame").get(), first.get());
}

TEST(SoundSynthTest, VoicesAndNotesSoundAtTheirPitch) {
    const std::string score = R"({"tempo": 120, "instruments": {"lead": {"voice": {"wave": "sine"}, "low": "C3"}},
                                  "sections": {"A": {"bars": 1, "chords": "%s", "parts": {"lead": "%s"}}},
                                  "form": ["A"]})";
    const auto music = [&](const char* chords, const char* lane) {
        std::string text = score;
        // Once the first placeholder is filled, the same search finds the second, so chords have
        // to go in before the lane.
        text.replace(text.find("%s"), 2, chords);
        text.replace(text.find("%s"), 2, lane);
        return text;
    };
    // A note and fifteen holds fill the bar's sixteen steps, so one pitch sounds throughout.
    // Digits are degrees of the chord, counted from its root at or above the instrument's `low`:
    // from C3, note 48, the root of G7 is 55, its seventh 65, and `^` lifts that by an octave to
    // 77, which is 698.46 Hz.
    const std::pair<std::string, float> cases[] = {
        {R"({"layers": [{"wave": "sine", "freq": 440, "length": 0.5}]})", 440},
        {R"({"layers": [{"wave": "saw", "freq": 220, "transpose": 12, "length": 0.5}]})", 440},
        {R"({"layers": [{"wave": "square", "freq": 330, "width": 0.3, "length": 0.5}]})", 330},
        {R"({"layers": [{"wave": "triangle", "freq": 300, "bend": [[0, 12], [0.01, 12]], "length": 0.5}]})", 600},
        {R"({"layers": [{"wave": "sine", "freq": 500, "length": 0.5, "repeat": {"steps": [12], "count": 1}}]})", 1000},
        {R"({"layers": [{"wave": "firing", "freq": 120, "firing": {"uneven": 0, "jitter": 0}, "length": 0.5}]})", 120},
        {music("C", "A4 - - - - - - - - - - - - - - -"), 440},
        {music("Am", "1 - - - - - - - - - - - - - - -"), 220},
        {music("F", "5 - - - - - - - - - - - - - - -"), 261.63f},
        {music("G7", "^7 - - - - - - - - - - - - - - -"), 698.46f},
    };
    for (const auto& [description, frequency] : cases) {
        // The fixed 3 Hz cover a crossing gained or lost at the edges. Even at 120 Hz the margin
        // is 4.2 Hz, while a semitone is about 7, so a wrong note still fails.
        EXPECT_NEAR(Crossings(Build(description)), frequency, frequency * 0.01f + 3) << description;
    }
}

TEST(SoundSynthTest, ALoopKeepsItsLevelWhereItsEndRunsIntoItsStart) {
    // Half a turn short of a whole number in the loop: blended as it stands, the end would cancel the start.
    const AudioClip clip = Build(R"({"loop": true, "length": 1, "layers": [{"wave": "sine", "freq": 437.5}]})");
    // Each block of 882 frames holds 8.75 turns of the tone, enough that its energy varies by less
    // than two percent with the phase it starts at.
    const size_t block = size_t(0.02 * kSampleRate);
    std::vector<float> levels;
    for (size_t start = 0; start + block <= clip.Frames(); start += block) {
        float sum = 0;
        for (size_t i = start; i < start + block; ++i) sum += Sample(clip, i, 0) * Sample(clip, i, 0);
        levels.push_back(sum);
    }
    // These sums are energies, so the quietest block may lie no more than about 0.46 dB below the
    // loudest.
    EXPECT_GT(*std::ranges::min_element(levels), 0.9f * *std::ranges::max_element(levels));
}

TEST(SoundSynthTest, TheNoiseOfAFiringComesAndGoesWithIt) {
    // 50 firings a second: one every 882 samples, each over long before the next.
    const auto pulses = [](float noise) {
        // Doubled braces come out of `fmt::format` as single ones; only the lone pair takes the
        // value.
        return Build(fmt::format(R"({{"layers": [{{"wave": "firing", "freq": 50, "length": 1,
                                     "firing": {{"decay": 0.001, "uneven": 0, "jitter": 0, "noise": {}}}}}]}})",
                                 noise));
    };
    const size_t period = 882;
    for (const float noise : {0.f, 1.f}) {
        SCOPED_TRACE(noise);
        const AudioClip clip = pulses(noise);
        // Laid over one another, the periods keep what every firing has in common: all of it when none is noise.
        std::vector<double> common(period);
        // One period fewer, because counting starts at 1 to pass over the onset: of the 50 periods
        // in 44100 frames, 49 are used, and the last index stays inside the clip.
        const size_t periods = clip.Frames() / period - 1;
        for (size_t p = 1; p <= periods; ++p) {
            // Whatever repeats in each period survives this averaging, while noise that differs
            // from firing to firing tends to cancel.
            for (size_t i = 0; i < period; ++i) common[i] += Sample(clip, p * period + i, 0) / double(periods);
        }
        double all = 0, shared = 0, early = 0, late = 0;
        for (size_t p = 1; p <= periods; ++p) {
            for (size_t i = 0; i < period; ++i) {
                const double x = Sample(clip, p * period + i, 0);
                all += x * x;
                shared += common[i] * common[i];
                (i < period / 2 ? early : late) += x * x;
            }
        }
        // Without noise each period equals the average, so the ratio is 1. Independent noise
        // leaves about one part in 49 of its power in the average, or 0.02, well within the margin
        // of 0.1.
        EXPECT_NEAR(shared / all, noise == 0 ? 1 : 0, 0.1);
        // And the noise keeps to its firing: it does not hiss on between them.
        if (noise > 0) {
            // Half a period is 10 ms, ten times the given decay. Noise that ran on steadily would
            // put about as much into the late half as into the early one.
            EXPECT_GT(early, 20 * late);
        }
    }
}

TEST(SoundSynthTest, FiltersKeepTheirBandAndEventsTheirTime) {
    const auto noise = [](const char* filter) {
        // Noise of independent samples crosses upward about 11025 times a second, a quarter of the
        // sample rate. A filter shows in how it pulls that figure towards its own band.
        return Crossings(
            Build(fmt::format(R"({{"layers": [{{"wave": "noise", "length": 1, "filter": {}}}]}})", filter)));
    };
    EXPECT_LT(noise(R"({"type": "low", "cutoff": 500})"), 600);
    EXPECT_GT(noise(R"({"type": "high", "cutoff": 6000})"), 7000);
    // A `q` of 20 leaves a band about 100 Hz wide, narrow enough for the noise to cross zero
    // almost like a tone.
    EXPECT_NEAR(noise(R"({"type": "band", "cutoff": 2000, "q": 20})"), 2000, 200);

    // Four beats at 120 a minute: a hit every half second, and a clip exactly as long as its bar.
    const AudioClip beat = Build(R"({"tempo": 120, "drums": {"kick": {"voice": {"wave": "noise", "length": 0.02}}},
                                     "sections": {"A": {"bars": 1, "parts": {"kick": "X...X...X...X..."}}},
                                     "form": ["A"]})");
    // Four beats of half a second make 2 s, or 88200 frames, and each of the sixteen steps lasts
    // 0.125 s.
    EXPECT_EQ(beat.Frames(), size_t(2 * kSampleRate));
    // Looks at a single sample, which in noise might happen to be near zero. As the same
    // description gives the same samples, the answer does not change from run to run.
    const auto heard = [&](float seconds) { return std::abs(Sample(beat, size_t(seconds * kSampleRate), 0)) > 0.01f; };
    // Each probe falls in the middle of a 0.02 s hit; the hits are four steps, or 0.5 s, apart.
    for (const float hit : {0.01f, 0.51f, 1.01f, 1.51f}) EXPECT_TRUE(heard(hit)) << hit;
    for (const float gap : {0.1f, 0.3f, 0.8f, 1.3f, 1.9f}) EXPECT_FALSE(heard(gap)) << gap;
}

TEST(SoundNotationTest, NotesAndChordsAreReadAsMusiciansWriteThem) {
    // The octave belongs to the letter, before the accidental moves it: B#3 is 59 + 1 = 60, and
    // Cb4 is 60 - 1 = 59. A name without an octave, or with one of two digits, is refused.
    const std::pair<const char*, std::optional<int>> notes[] = {
        {"A4", 69}, {"C4", 60}, {"F#3", 54}, {"Bb2", 46}, {"B#3", 60}, {"Cb4", 59}, {"H4", {}}, {"C", {}}, {"C10", {}}};
    for (const auto& [name, number] : notes) EXPECT_EQ(ParseNote(name), number) << name;

    // Each tone is put at its lowest place from `low` upward, and the result is sorted, so the
    // root need not come first: G7 from 48 has its D at 50 and F at 53, below the root at 55.
    const std::tuple<const char*, int, std::vector<int>> chords[] = {
        {"C", 48, {48, 52, 55}},         {"Am", 48, {48, 52, 57}},     {"G7", 48, {50, 53, 55, 59}},
        {"Fmaj7", 53, {53, 57, 60, 64}}, {"Bbsus4", 48, {51, 53, 58}}, {"Ebm", 60, {63, 66, 70}}};
    for (const auto& [name, low, tones] : chords) {
        const std::optional<Chord> chord = Chord::Parse(name);
        ASSERT_TRUE(chord) << name;
        EXPECT_EQ(chord->Voiced(low), tones) << name;
    }
    EXPECT_FALSE(Chord::Parse("Cmaj9"));
    // Degrees are given in semitones above the root and run on past the octave: the tenth of A
    // major is its major third, 4, plus 12.
    EXPECT_EQ(Chord::Parse("Am")->Degree(3), 3);
    EXPECT_EQ(Chord::Parse("A")->Degree(10), 16);
    EXPECT_EQ(Chord::Parse("D")->RootFrom(48), 50);
}

TEST(SoundContentTest, AFaultInADescriptionNamesItsFileAndPlace) {
    const std::string music = R"({"tempo": 120, "patterns": {"groove": "X.q."},
        "drums": {"kick": {"voice": {"wave": "noise"}}}, "instruments": {"bass": {"voice": {}}},
        "sections": {"A": {"bars": 1, "chords": "C G", "parts": {%s}}}, "form": ["A"%s]})";
    // The second placeholder sits in the form, so that a case can also name a section that does
    // not exist.
    const auto score = [&](const char* parts, const char* form = "") {
        std::string text = music;
        text.replace(text.find("%s"), 2, parts);
        text.replace(text.find("%s"), 2, form);
        return text;
    };
    // Each text is paired with what the message has to contain. Steps count from one and list
    // places from zero: the `q` in `X.q.` is step 3, while the second filter is `filter[1]`. A bad
    // pattern is reported where it is written, not where a part uses it.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"layers": [{"wave": "saww"}]})", "layers[0].wave"},
        {R"({"layers": [{"wave": "sine", "freq": -5}]})", "layers[0].freq"},
        {R"({"layers": [{"filter": [{"cutoff": [[0, 100], [0.5, 200]]}, {"poles": 3}]}]})",
         "layers[0].filter[1].poles"},
        {R"({"layers": [{"envelope": [[0, 0], [0.2, 1], [0.1, 0]]}]})", "layers[0].envelope[2]"},
        {R"({"layers": [{"wave": "sine"}], "loop": true})", "length"},
        {R"({"layers": [{"wave": "sine"}], "loop": true, "length": 1, "colour": 3})", "colour"},
        {score(R"("bass": "1 - H4 -")"), "sections.A.parts.bass: step 3: \"H4\""},
        {score(R"("bass": "- 1")"), "step 1: \"-\" holds no note"},
        {score(R"("kick": "groove")"), "patterns.groove: step 3"},
        {score(R"("kick": "X...X...X...X...X")"), "sections.A.parts.kick"},
        {score(R"("snare": "X...")"), "sections.A.parts.snare"},
        {score(R"("kick": "X...")", R"(, "B")"), "form[1]"},
    };
    for (const auto& [text, place] : cases) {
        // The message must name a file, so the text is read through a content folder rather than
        // by `Build`. The folder is declared before the engine so that it is destroyed after it.
        const TemporaryFolder folder;
        folder.Write("Audio/UI/Bad.json", text);
        const Engine engine({.contentFolder = folder.Path()});
        EXPECT_THAT([] { Sound("UI/Bad"); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("Audio/UI/Bad.json"), HasSubstr(place))))
            << text;
    }
}

} // namespace
} // namespace ribbon::art
