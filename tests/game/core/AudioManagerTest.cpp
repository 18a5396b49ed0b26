/*
 * Checks the sound hub by what can be heard: sources that play, voices in use and the levels of
 * the mixer groups. Tests change a switch, call the method that applies it, and read the groups at
 * once, while playback is read after a frame has been stepped. The mixer has to be set up before
 * the hub is added, which MakeHub sees to.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/data/PreferenceStore.h"
#include "game/core/AudioManager.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

class AudioManagerTest : public EngineTest {
protected:
    AudioManager& MakeHub() {
        SetUpMixer();
        return TestScene().Add<AudioManager>("AudioManager");
    }

    static AudioSource& SourceOf(AudioManager& hub, std::string_view name) {
        return *hub.GetNode().FindChild(name)->Find<AudioSource>();
    }

    static float Group(std::string_view name) { return *Audio().Mixer().GetFloat(name); }
};

TEST_F(AudioManagerTest, MutedEffectsPlayNothingAndKeepTheRaceGroupsSilent) {
    AudioManager& hub = MakeHub();
    hub.SetMuteFx(true);
    hub.MuteFX();
    hub.Click();
    hub.SoundEffect(AudioManager::SFX::star, 1);
    hub.StartSlotMachine(3);
    hub.BackFromShop();
    Step();
    EXPECT_FALSE(SourceOf(hub, "click").IsPlaying());
    EXPECT_FALSE(SourceOf(hub, "SlotLoop").IsPlaying());
    // The star effect is not looked up by its source here, so the count of voices covers it.
    EXPECT_EQ(Audio().VoiceCount(), 0u);
    for (const char* group : {"VolCar", "VolEffects", "VolObs"}) EXPECT_EQ(Group(group), AudioMixer::kSilentDb);

    hub.SetMuteFx(false);
    hub.MuteFX();
    // The shop silences the effects even with sound on, and leaving it brings them back. In the
    // muted case above, the same return had to leave the groups silent.
    hub.GoShop();
    EXPECT_EQ(Group("VolEffects"), AudioMixer::kSilentDb);
    hub.BackFromShop();
    EXPECT_GT(Group("VolEffects"), AudioMixer::kSilentDb);
    hub.Click();
    Step();
    EXPECT_TRUE(SourceOf(hub, "click").IsPlaying());
}

TEST_F(AudioManagerTest, MusicIsSilencedThroughTheMixerAndOneTrackPlaysAtATime) {
    AudioManager& hub = MakeHub();
    // A level other than the usual one shows that unmuting sets -10 and does not restore the -3.
    Audio().Mixer().SetFloat("VolBg", -3);
    hub.SetMuteMusic(true);
    hub.MuteMusic();
    EXPECT_EQ(Group("VolBg"), AudioMixer::kSilentDb);
    hub.SetMuteMusic(false);
    hub.MuteMusic();
    EXPECT_EQ(Group("VolBg"), -10); // whatever it was before

    hub.Menu();
    RunFor(2);
    EXPECT_GT(SourceOf(hub, "menu").Time(), 1.5f);
    hub.Menu(); // from the beginning again
    Step();
    EXPECT_LT(SourceOf(hub, "menu").Time(), 0.1f);
    hub.InGame();
    Step();
    EXPECT_FALSE(SourceOf(hub, "menu").IsPlaying());
    EXPECT_TRUE(SourceOf(hub, "ingame").IsPlaying());
    hub.EndGameBackground();
    Step();
    EXPECT_FALSE(SourceOf(hub, "ingame").IsPlaying());
    EXPECT_TRUE(SourceOf(hub, "bgEndGame").IsPlaying());
}

TEST_F(AudioManagerTest, OneShotsOfTheListOverlapAtTheirVolume) {
    AudioManager& hub = MakeHub();
    // Two requests in one frame must give two voices. A source that merely restarted its clip
    // would give one.
    hub.SoundEffect(AudioManager::SFX::goods, 0.7f);
    hub.SoundEffect(AudioManager::SFX::goods, 0.7f);
    Step();
    EXPECT_EQ(Audio().VoiceCount(), 2u);
    EXPECT_FLOAT_EQ(SourceOf(hub, "soundEffect").volume, 0.7f);
}

TEST_F(AudioManagerTest, TheSlotLoopSlowsAndEndsAtTheCycleAfterItIsStopped) {
    AudioManager& hub = MakeHub();
    AudioSource& loop = SourceOf(hub, "SlotLoop");
    int cycles = 0;
    bool wasPlaying = false;
    float lastTime = 0;
    // Called once after each frame. A start out of silence counts as a cycle, and so does a time
    // below that of the frame before, such as 0.02 after 0.9.
    const auto watch = [&] {
        // A cycle begins when the clip starts again from its beginning.
        const bool restarted = loop.IsPlaying() && (!wasPlaying || loop.Time() < lastTime);
        cycles += restarted;
        wasPlaying = loop.IsPlaying();
        lastTime = loop.Time();
    };
    hub.StartSlotMachine(3);
    while (cycles < 10) {
        Step();
        watch();
    }
    // The tenth cycle has just begun. It may play to its end, but in the next 120 frames no
    // eleventh may start.
    hub.StopSlotMachine();
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        watch();
    }
    EXPECT_EQ(cycles, 10);
    EXPECT_FALSE(loop.IsPlaying());
}

TEST_F(AudioManagerTest, VibrationIsOnUnlessFalseIsStored) {
    const std::vector<std::pair<std::optional<std::string>, bool>> cases = {
        {std::nullopt, true}, {"False", false}, {"false", false}, {"True", true}, {"maybe", true}, {"", true}};
    for (const auto& [stored, expected] : cases) {
        // With nothing stored the key stays absent, which is a case of its own. The key is deleted
        // after each case so that the next one does not inherit it.
        if (stored) Prefs().SetString("Vibro", *stored);
        AudioManager& hub = MakeHub();
        EXPECT_EQ(hub.IsVibro, expected) << stored.value_or("(nothing)");
        hub.GetNode().Destroy();
        Step();
        Prefs().DeleteKey("Vibro");
    }
    AudioManager& hub = MakeHub();
    hub.SetVibro(false);
    EXPECT_EQ(Prefs().GetString("Vibro"), "False");
}

} // namespace
} // namespace ribbon
