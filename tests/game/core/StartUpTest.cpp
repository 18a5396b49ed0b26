/*
 * Follows the start-up from the logo over the loading bar into the game by the clock, then checks
 * that a launch leaves a stored no_ads value alone.
 */
#include "engine/ui/Canvas.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

using StartUp = GameTest;

TEST_F(StartUp, GoesFromTheLogoThroughTheBarIntoTheGame) {
    Boot();
    RunFor(0.9);
    EXPECT_TRUE(IsShown("LogoLoading"));
    EXPECT_FALSE(Scenes().Find("SPL"));

    RunFor(0.6);
    EXPECT_FALSE(IsShown("LogoLoading"));
    EXPECT_TRUE(IsShown("SPLManager"));

    ASSERT_TRUE(RunUntil([] { return TextOf("SPLManager/txtLoading") == "Loading... 100%"; }));
    // At 40 units a second the 100 units take 2.5 seconds, which leaves one second of the 3.5 for
    // the logo.
    EXPECT_GE(Clock().Now(), 3.5) << "the bar climbs at most 40 units a second";
    EXPECT_EQ(Scenes().ActiveName(), "Game");
    EXPECT_FALSE(Scenes().Find("SPL"));

    RunFor(0.4);
    EXPECT_FALSE(Ui().Find("SPLManager"));
    EXPECT_LT(Clock().Now(), 5.5);
    EXPECT_EQ(app->GetEngine().targetFrameRate, 80);
}

TEST_F(StartUp, CreatesTheNoAdsFlagOnlyWhenItIsMissing) {
    Launch();
    EXPECT_EQ(Prefs().GetInt("no_ads", -1), 0);
    Prefs().SetInt("no_ads", 1);
    Launch();
    EXPECT_EQ(Prefs().GetInt("no_ads"), 1);
}

} // namespace
} // namespace ribbon
