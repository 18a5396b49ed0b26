/*
 * Pauses a race that is already running and checks the ways out of the pause screen. The fixture
 * stores a level, starts the race, lets it run a second and taps pause, so a test body begins with
 * the clock's scale at 0 and the cars silent. The tests then tap buttons by their widget paths and
 * read back the clock, the mixer's car volume, the race state and the stored preferences.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/data/PreferenceStore.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/Canvas.h"
#include "game/core/AudioManager.h"
#include "game/raceflow/UIGamePause.h"
#include "game/ui/UISetting.h"
#include "support/RaceTest.h"

namespace ribbon {
namespace {

class Pause : public RaceTest {
protected:
    void SetUp() override {
        // A first race shows no pause button, so level 2 has to be stored before the base set-up
        // runs.
        stored["Level"] = int64_t{2};
        RaceTest::SetUp();
        Start();
        RunFor(1);
        Tap("UIMainGameplay/objPause/btnPause");
    }

    static float CarVolume() { return *Audio().Mixer().GetFloat("VolCar"); }
    // A volume of exactly kSilentDb counts as silence, and anything above it as heard.
    static bool RaceIsHeard() { return CarVolume() > AudioMixer::kSilentDb; }
};

TEST_F(Pause, TheRaceStandsStillAndIsSilentUntilItResumes) {
    EXPECT_TRUE(Hub().IsShowing<UIGamePause>());
    EXPECT_EQ(Clock().Scale(), 0);
    EXPECT_FALSE(RaceIsHeard());
    const float time = Hud().RaceTime();
    // Frames go on while the scale is 0, so an unchanged time shows that the race itself stands.
    RunFor(1);
    EXPECT_EQ(Hud().RaceTime(), time);

    Tap("UIGamePause/btnResume");
    EXPECT_EQ(Clock().Scale(), 1);
    EXPECT_TRUE(RaceIsHeard());
    // Clock and sound are back at once, but the screen needs this half second to go.
    RunFor(0.5);
    EXPECT_FALSE(Hub().IsShowing<UIGamePause>());
    EXPECT_GT(Hud().RaceTime(), time);
}

TEST_F(Pause, RestartRunsTheRaceAgainFromTheGridAndWithItsSound) {
    // Puts the car far down the road, so that a distance under 100 can only come from the restart.
    Player().distanceFromStart = 500;
    Tap("UIGamePause/btnRestart");
    EXPECT_EQ(Clock().Scale(), 1);
    EXPECT_TRUE(RaceIsHeard()) << "the restarted race is heard";
    EXPECT_EQ(Race().GetGameState(), GameState::gameplay);
    EXPECT_LT(Player().distanceFromStart, 100) << "back on the grid";
    EXPECT_NEAR(Hud().RaceTime(), 0, 0.05);
}

TEST_F(Pause, RestartWaitsForAnotherPressWhenABoosterOfferComesFirst) {
    // This offer comes up every time it is asked for, so the restart prepares the race and then
    // stays in the menu state.
    Race().boosterOffer = [] { return true; };
    Tap("UIGamePause/btnRestart");
    EXPECT_EQ(Race().GetGameState(), GameState::menu);
    EXPECT_TRUE(IsShown("UIMainGameplay/btnStart")) << "the start is there for the next press";
}

TEST_F(Pause, HomeLeavesTheRaceForHomeBeforeTheNextOnesStart) {
    Tap("UIGamePause/btnHome");
    EXPECT_EQ(Clock().Scale(), 1);
    EXPECT_TRUE(RaceIsHeard());
    EXPECT_EQ(Race().GetGameState(), GameState::menu);
    RunFor(1);
    EXPECT_FALSE(Hub().IsShowing<UIGamePause>());
    EXPECT_TRUE(IsShown("HomeUI/btnPlay"));
    EXPECT_FALSE(Hub().IsMasked());
}

TEST_F(Pause, TheSettingsOverAPausedRaceResumeItWithItsSound) {
    Tap("UIGamePause/btnSetting");
    RunFor(0.5);
    EXPECT_FALSE(Hub().IsShowing<UIGamePause>());
    EXPECT_TRUE(Hub().IsShowing<UISetting>());
    // Going from the pause to the settings must not let the race run; only closing the settings
    // sets the scale back to 1.
    EXPECT_EQ(Clock().Scale(), 0);
    Tap("UISetting/btnClose");
    EXPECT_EQ(Clock().Scale(), 1);
    EXPECT_TRUE(RaceIsHeard());
}

TEST_F(Pause, ItsSwitchesSetTheSoundAndStoreTheVibration) {
    Tap("UIGamePause/btnVibro");
    EXPECT_FALSE(AudioManager::Instance().IsVibro);
    EXPECT_EQ(Prefs().GetString("Vibro"), "False");
    Tap("UIGamePause/btnVibro");
    EXPECT_EQ(Prefs().GetString("Vibro"), "True");

    Tap("UIGamePause/btnMusic");
    EXPECT_TRUE(AudioManager::Instance().IsMuteMusic());
    // The mute has to outlast a closed screen, so the pause is left and opened again before its
    // switch is read.
    Tap("UIGamePause/btnResume");
    RunFor(0.5);
    Tap("UIMainGameplay/objPause/btnPause");
    RunFor(0.2);
    EXPECT_EQ(Ui().Find("UIGamePause/btnTgMusic")->Get<float>("value"), 0) << "opened again, it shows what is set";
}

} // namespace
} // namespace ribbon
