/*
 * Checks when native ads are fetched, hidden, shown in a race and reported as paid. After the
 * launch a test calls a scripted holder's impression or paid callback, or drives the race panel,
 * then moves time and reads the holders, the reports or the panel's animator.
 */
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/services/ImmersiveMainGame.h"
#include "game/services/ImmersiveManager.h"
#include "game/services/ScriptedServices.h"

namespace ribbon {
namespace {

/// The race's displays, with nothing but the native-ad panel.
class RaceDisplays : public Screen {
public:
    RaceDisplays() : Screen("RaceDisplays", 0) {}

    // The screen's name and this one make up the path that Phase() looks up, so they must change
    // together.
    ImmersiveMainGame panel{*this, "panel"};
};

class NativeAds : public ServicesTest {
protected:
    void SetUp() override {
        Launch();
        Clock().SetScale(0); // a paused race holds none of these timers
    }

    ScriptedNativeHolder& Holder(NativePlace place) { return *sdk.nativeAds.holders.at(static_cast<size_t>(place)); }

    static std::string Phase() { return Ui().Find("RaceDisplays/panel/animator")->Get<std::string>("phase"); }
};

TEST_F(NativeAds, EveryHolderIsFetchedAtTheStartAndAgainAWhileAfterEachOfItsImpressions) {
    ASSERT_EQ(sdk.nativeAds.holders.size(), 5u);
    for (const auto& holder : sdk.nativeAds.holders) EXPECT_EQ(holder->fetches, 1);

    // Home is seen at 0 and 10 s, garage at 10 s. Neither is fetched by 24.9 s and both are by
    // 25.1 s, so a fetch comes 15 s after the latest impression, and the one due for home at 15 s
    // was dropped.
    Holder(NativePlace::home).impression();
    RunFor(10);
    Holder(NativePlace::home).impression();
    Holder(NativePlace::garage).impression();
    RunFor(14.9);
    EXPECT_EQ(Holder(NativePlace::home).fetches, 1) << "the second impression put the fetch off";
    EXPECT_EQ(Holder(NativePlace::garage).fetches, 1);
    RunFor(0.2);
    EXPECT_EQ(Holder(NativePlace::home).fetches, 2);
    EXPECT_EQ(Holder(NativePlace::garage).fetches, 2);
    EXPECT_EQ(Holder(NativePlace::endGame).fetches, 1);
    RunFor(30);
    EXPECT_EQ(Holder(NativePlace::home).fetches, 2);
}

TEST_F(NativeAds, APaidNativeImpressionIsReportedAsImmersive) {
    Holder(NativePlace::selectMap).paid(5000);
    EXPECT_EQ(sdk.reports.ParametersOf("ad_impression"),
              std::vector<std::string>{"ad_platform=tradplus_sdk:s ad_unit_name=:s ad_format=immersive:s value=0.005:d "
                                       "currency=USD:s ad_source=tradplus_sdk:s"});
}

TEST_F(NativeAds, WhatOpensOverTheGarageHidesItsAd) {
    ImmersiveManager::Instance().SetHideAdsGarage(true);
    EXPECT_TRUE(Holder(NativePlace::garage).isHidden);
    ImmersiveManager::Instance().SetHideAdsGarage(false);
    EXPECT_FALSE(Holder(NativePlace::garage).isHidden);
}

TEST_F(NativeAds, TheRacePanelComesForFiveSecondsAndReturnsSevenAfterItHasGone) {
    auto& displays = Scenes().Find(SceneName::Game)->AddScreen<RaceDisplays>();
    displays.SetActive(true);
    displays.panel.Init();
    Step();
    EXPECT_EQ(Phase(), "Idle");
    EXPECT_FALSE(Holder(NativePlace::gamePlay).isInSight);

    displays.panel.Show();
    Step();
    EXPECT_TRUE(Holder(NativePlace::gamePlay).isInSight);
    // Times count from the first step after Show(). The hiding ends between 5.6 and 5.8 s, the
    // next show begins between 12.3 and 12.5 s and is hiding by 17.5 s, again about five seconds
    // later.
    const std::pair<double, const char*> timeline[] = {
        {4.9, "Show"}, {5.1, "Hide"}, {5.6, "Hide"}, {5.8, "Idle"}, {12.3, "Idle"}, {12.5, "Show"}, {17.5, "Hide"},
    };
    double now = 0;
    for (const auto& [time, phase] : timeline) {
        RunFor(time - now);
        now = time;
        EXPECT_EQ(Phase(), phase) << time << " s after it was shown";
    }

    displays.panel.Hide();
    // Far longer than the pause before a return, so a timer left running would bring the panel
    // back.
    RunFor(30);
    EXPECT_EQ(Phase(), "Idle") << "hidden for good";
    displays.Destroy();
}

} // namespace
} // namespace ribbon
