/*
 * Opens the settings popup in the launched game and taps its buttons, checking that each tap
 * reaches the setting itself and the switch drawn for it. The popup stops game time while it is
 * open, so whatever moves in it must run without that clock.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/data/PreferenceStore.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/Canvas.h"
#include "game/core/AudioManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UISetting.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

class UISettingTest : public GameTest {
protected:
    void SetUp() override { Launch(); }

    UISetting& Open() {
        UISetting& popup = UIManager::Instance().Get<UISetting>();
        popup.Appear();
        return popup;
    }

    // The position of a switch: 1 is on, 0 is off.
    static float Switch(std::string_view name) { return Ui().Find(name)->Get<float>("value"); }
};

TEST_F(UISettingTest, TheGameStandsStillUntilTheSettingsClose) {
    Open();
    EXPECT_EQ(Clock().Scale(), 0);
    Tap("UISetting/btnClose");
    // Time runs again at the tap itself, while the popup may take up to 2 seconds more to leave.
    EXPECT_EQ(Clock().Scale(), 1);
    ASSERT_TRUE(RunUntil([] { return !UIManager::Instance().IsShowing<UISetting>(); }, 2));
}

TEST_F(UISettingTest, EachSwitchFlipsItsSettingAndShowsIt) {
    AudioManager& audio = AudioManager::Instance();
    Open();
    EXPECT_EQ(Switch("UISetting/btnTgSound"), 1);

    Tap("UISetting/btnSound");
    EXPECT_TRUE(audio.IsMuteFx());
    EXPECT_EQ(*Audio().Mixer().GetFloat("VolEffects"), AudioMixer::kSilentDb);
    // The setting changes at once, but the switch needs a moment to slide over.
    RunFor(0.2);
    EXPECT_EQ(Switch("UISetting/btnTgSound"), 0);

    Tap("UISetting/btnMusic");
    EXPECT_TRUE(audio.IsMuteMusic());
    EXPECT_EQ(*Audio().Mixer().GetFloat("VolBg"), AudioMixer::kSilentDb);

    Tap("UISetting/btnVibro");
    EXPECT_FALSE(audio.IsVibro);
    EXPECT_EQ(Prefs().GetString("Vibro"), "False");

    // Opened again, the switches show what is set.
    Tap("UISetting/btnClose");
    // Lets the popup finish closing before it is opened again.
    RunFor(1);
    Open();
    Step();
    EXPECT_EQ(Switch("UISetting/btnTgMusic"), 0);
    EXPECT_EQ(Switch("UISetting/btnTgVibro"), 0);
}

} // namespace
} // namespace ribbon
