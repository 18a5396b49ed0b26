/*
 * Checks which ad requests get through the remote rules, the player's level, the flag for removed
 * ads and the shared interval clock. The Gate fixture starts the game with a set of rules, fills
 * one ad of each full-screen format and lets the longest interval pass, so that a refusal comes
 * from a rule and not from an empty slot. Tests then compare the SDK's shows and the reported
 * requests before and after a call. Rules changed after the launch take effect through another
 * Init, while level and flag count without one. AdsRemoved reuses all this with rules that open
 * every placement.
 */
#include <fmt/format.h>

#include "engine/data/PreferenceStore.h"
#include "game/data/DataLevelManager.h"
#include "game/features/quests/DataDailyQuestManager.h"
#include "game/services/AdsManager.h"
#include "game/services/RemoteConfigController.h"
#include "game/services/ScriptedServices.h"

namespace ribbon {
namespace {

// Mediation units alone, so that every ad is the mediation SDK's.
constexpr const char* kMediationOnly = R"({"TypeMediation":0,"IdFA":"fa","IdRW":"rw","IdBN":"bn","IdOpenAds":"open"})";

// The differing times, 0, 30 and 60 s, let one clock be tested against several placements. The
// 1000 s of openAds is longer than any test waits, so an app-open ad that shows proves that its
// time is not consulted. Gameplay_Quit differs from its placement in capitals, which is enough for
// the rule not to apply.
constexpr const char* kRules = R"({
    "ConfigBanner": {"LevelUnlock": 3},
    "StructAds": {
        "gameplay_win": {"IsShow": true, "TimeShow": 0, "LevelUnlock": 3},
        "gameplay_die": {"IsShow": false},
        "Gameplay_Quit": {"IsShow": true},
        "mainmenu_Shop_off": {"IsShow": true, "TimeShow": 30},
        "mainmenu_Gara_off": {"IsShow": true, "TimeShow": 60},
        "openAds": {"IsShow": true, "TimeShow": 1000, "LevelUnlock": 2}
    }
})";

class Gate : public ServicesTest {
protected:
    // The rules have to be on the server before the launch, which reads them, and the ads are
    // filled after it, once the SDK is up. Level 5 lies above every level that the rules ask for.
    void SetUp() override {
        sdk.remote.server["ads_config"] = kRules;
        LaunchAds(kMediationOnly);
        SetLevel(5);
        sdk.mediation.Fill(AdFormat::interstitial, 0.004);
        sdk.mediation.Fill(AdFormat::rewarded, 0.012);
        sdk.mediation.Fill(AdFormat::appopen, 0.003);
        // The one interval clock starts with the game.
        RunFor(kLongestInterval);
    }

    // Equals the largest TimeShow of an interstitial rule, that of mainmenu_Gara_off. A longer one
    // in the rules needs a longer wait here, or first requests would be refused by the clock.
    static constexpr double kLongestInterval = 60;

    static AdsManager& Ads() { return AdsManager::Instance(); }
    static void SetLevel(int level) { DataLevelManager::Instance().level = level; }
    static void SetNoAds(int value) { Prefs().SetInt("no_ads", value); }

    // An interstitial request that passes the rules is reported even when no ad is ready. This
    // count therefore tells a refused request from an unfilled one, which the number of shows
    // cannot.
    int Requests() const { return static_cast<int>(sdk.reports.Events("ad_status").size()); }
    int Shown(AdFormat format) const { return sdk.mediation.ShowsOf(format); }

    /// Asks for an interstitial; true when one came, which is then closed and, unless told not to, replaced.
    bool Interstitial(AddButton placement, bool isReplaced = true) {
        // A show is recognised by the count going up. A refused request returns early and leaves
        // the filled ad in place for the next one.
        const int before = Shown(AdFormat::interstitial);
        Ads().ShowForceAds(placement);
        if (Shown(AdFormat::interstitial) == before) return false;
        sdk.mediation.Close();
        if (isReplaced) sdk.mediation.Fill(AdFormat::interstitial, 0.004);
        // This frame adds a little game time after the request, so the interval tests stay 0.1 s
        // or more away from a limit instead of hitting it exactly.
        Step();
        return true;
    }
};

// The level of a rule is inclusive: with LevelUnlock 3, level 3 passes and level 2 does not. The
// row that passes has a TimeShow of 0, so the clock plays no part. Each refusal must also go
// unreported.
TEST_F(Gate, AnInterstitialPassesOnlyARuleThatIsOnAndOpenToThePlayer) {
    struct Case {
        AddButton placement;
        int level;
        int noAds;
        bool passes;
    };
    const Case cases[] = {
        {AddButton::gameplay_win, 3, 0, true},   {AddButton::gameplay_win, 2, 0, false}, // below the rule's level
        {AddButton::gameplay_win, 9, 1, false},                                          // ads removed
        {AddButton::gameplay_die, 9, 0, false},                                          // the rule is off
        {AddButton::gameplay_quit, 9, 0, false}, // the rule's name differs in its capitals
        {AddButton::mainmenu_Play, 9, 0, false}, // no rule
    };
    for (const Case& test : cases) {
        SetLevel(test.level);
        SetNoAds(test.noAds);
        const int requests = Requests();
        EXPECT_EQ(Interstitial(test.placement), test.passes) << NameOf(test.placement) << " at " << test.level;
        EXPECT_EQ(Requests() - requests, test.passes ? 1 : 0) << NameOf(test.placement);
    }
}

TEST_F(Gate, EveryPlacementWaitsItsOwnTimeSinceTheLastInterstitialOfAny) {
    ASSERT_TRUE(Interstitial(AddButton::mainmenu_Shop_off));
    RunFor(29.9);
    EXPECT_FALSE(Interstitial(AddButton::mainmenu_Shop_off));
    // Now 30.1 s since the interstitial. The refusal at 29.9 s cannot have restarted the clock, or
    // the shop would be turned down here too.
    RunFor(0.2);
    EXPECT_FALSE(Interstitial(AddButton::mainmenu_Gara_off)) << "60 s have not passed";
    EXPECT_TRUE(Interstitial(AddButton::mainmenu_Shop_off));

    // The last request restarted the clock for both.
    RunFor(59.9);
    EXPECT_FALSE(Interstitial(AddButton::mainmenu_Gara_off));
    RunFor(0.2);
    EXPECT_TRUE(Interstitial(AddButton::mainmenu_Gara_off));
}

TEST_F(Gate, ARequestThatPassesRestartsTheClockEvenWithNoAdToShow) {
    // Leaves the slot empty, so the next request passes the rules with nothing to show.
    ASSERT_TRUE(Interstitial(AddButton::mainmenu_Shop_off, false));
    RunFor(30.1);
    const int requests = Requests();
    Ads().ShowForceAds(AddButton::mainmenu_Shop_off);
    EXPECT_EQ(Requests(), requests + 1) << "the request is reported";
    EXPECT_EQ(Shown(AdFormat::interstitial), 1);
    EXPECT_EQ(std::ssize(sdk.reports.Events("show_FA_ads")), 1) << "and no showing";

    sdk.mediation.Fill(AdFormat::interstitial, 0.004);
    // By now 59.9 s have passed since the last ad was on screen but 29.8 s since the last request.
    // The refusal shows that the clock runs from the request; 0.3 s more makes it 30.1 s.
    RunFor(29.8);
    EXPECT_FALSE(Interstitial(AddButton::mainmenu_Shop_off));
    RunFor(0.3);
    EXPECT_TRUE(Interstitial(AddButton::mainmenu_Shop_off));
}

TEST_F(Gate, TheIntervalCountsGameTimeOnly) {
    ASSERT_TRUE(Interstitial(AddButton::mainmenu_Shop_off));
    // At scale 0 the 100 s add no game time. If real time counted, the request after them would
    // pass.
    Clock().SetScale(0);
    RunFor(100);
    Clock().SetScale(1);
    EXPECT_FALSE(Interstitial(AddButton::mainmenu_Shop_off));
    RunFor(30.1);
    EXPECT_TRUE(Interstitial(AddButton::mainmenu_Shop_off));
}

TEST_F(Gate, AnAppOpenAdKeepsToTheLevelAndTheFlagButNotToTheClock) {
    ASSERT_TRUE(Interstitial(AddButton::mainmenu_Shop_off));
    const int requests = Requests();

    SetLevel(1);
    Ads().ShowOpenAds(AddButton::openAds);
    EXPECT_EQ(Shown(AdFormat::appopen), 0);

    SetLevel(2);
    Ads().ShowOpenAds(AddButton::openAds);
    ASSERT_EQ(Shown(AdFormat::appopen), 1) << "the interval between interstitials does not hold it back";
    sdk.mediation.Close();
    // Refilled so that the refusal at the end comes from the flag and not from an empty slot.
    sdk.mediation.Fill(AdFormat::appopen, 0.003);
    EXPECT_EQ(Requests(), requests) << "nor is it reported as an interstitial";
    RunFor(30.1);
    EXPECT_TRUE(Interstitial(AddButton::mainmenu_Shop_off)) << "and it did not restart the clock";

    SetNoAds(1);
    Ads().ShowOpenAds(AddButton::openAds);
    EXPECT_EQ(Shown(AdFormat::appopen), 1);
}

TEST_F(Gate, ReturningToTheGameOffersAnAppOpenAd) {
    // Level 2 is the lowest that the openAds rule admits. Going to the background must show
    // nothing; the offer comes with the return.
    SetLevel(2);
    app->GetEngine().SetSuspended(true);
    EXPECT_EQ(Shown(AdFormat::appopen), 0);
    app->GetEngine().SetSuspended(false);
    EXPECT_EQ(Shown(AdFormat::appopen), 1);
}

TEST_F(Gate, TheBannerFollowsItsLevelAndGoesWithTheAds) {
    Step();
    SetLevel(2);
    Ads().ShowBanner();
    // Gives a banner that was wrongly put off rather than refused a frame in which to appear.
    Step();
    EXPECT_FALSE(sdk.mediation.isBannerShown);
    SetLevel(3);
    Ads().ShowBanner();
    EXPECT_TRUE(sdk.mediation.isBannerShown);
    SetLevel(1);
    // The level is a condition for bringing the banner up, not for keeping it, whereas the flag
    // takes down one that is already showing at the next request.
    Ads().ShowBanner();
    EXPECT_TRUE(sdk.mediation.isBannerShown) << "a banner that is up stays up";
    SetNoAds(1);
    Ads().ShowBanner();
    EXPECT_FALSE(sdk.mediation.isBannerShown);
}

TEST_F(Gate, RewardedAdsAreNeverGated) {
    SetNoAds(1);
    // With no rules left and the ads removed, everything that holds back the other formats is in
    // force at once. The new text is read by the Init that follows.
    RemoteConfigController::Instance().values.ads_config = "";
    Ads().Init();
    int rewards = 0;
    Ads().ShowReward(Ads(), [&] { ++rewards; });
    ASSERT_EQ(Shown(AdFormat::rewarded), 1);
    sdk.mediation.Reward();
    Step();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(DataDailyQuestManager::Instance().dataUser.dicData[Quest::RewardAds].curValue, 1);
}

TEST_F(Gate, WithNothingToShowTheNoticeStandsForHalfASecondAndNothingIsEarned) {
    sdk.mediation.Expire(AdFormat::rewarded);
    sdk.mediation.Expire(AdFormat::interstitial); // which could have stood in
    int rewards = 0;
    Ads().ShowReward(Ads(), [&] { ++rewards; });
    EXPECT_TRUE(IsShown("NoAdsNotice"));
    // The two checks, at 0.45 s and 0.55 s, enclose the half second from both sides.
    RunFor(0.45);
    EXPECT_TRUE(IsShown("NoAdsNotice"));
    RunFor(0.1);
    EXPECT_FALSE(IsShown("NoAdsNotice"));
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(DataDailyQuestManager::Instance().dataUser.dicData[Quest::RewardAds].curValue, 0);
}

TEST_F(Gate, RulesThatCannotBeReadShowNoInterstitialAndLetTheBannerThrough) {
    struct Case {
        const char* text;
        int bannerLevel;
        bool hasWinRule;
    };
    // A banner level of 0 holds no player back, which is how unreadable rules let the banner
    // through. Numbers may come as text, so "7" gives 7, but 2.5 is not taken for a level. A null
    // stands for an absent section, so the banner's 4 survives a null StructAds, while a null
    // TimeShow spoils everything.
    const Case cases[] = {
        {"", 0, false},
        {"null", 0, false},
        {"{not json", 0, false},
        {R"([{"IsShow":true}])", 0, false},
        {R"({"ConfigBanner":null,"StructAds":{"gameplay_win":{"IsShow":true}}})", 0, true},
        {R"({"configbanner":{"levelunlock":7},"structads":{"gameplay_win":{"isshow":true}}})", 7, true},
        {R"({"ConfigBanner":{"LevelUnlock":"7"},"StructAds":{"gameplay_win":{"TimeShow":"30"}},"Other":[]})", 7, true},
        {R"({"StructAds":null,"ConfigBanner":{"LevelUnlock":4}})", 4, false},
        // One part that is wrong spoils all of them.
        {R"({"ConfigBanner":{"LevelUnlock":7},"StructAds":{"gameplay_win":{"IsShow":true,"TimeShow":"soon"}}})", 0,
         false},
        {R"({"ConfigBanner":{"LevelUnlock":7},"StructAds":{"gameplay_win":{"IsShow":"yes"}}})", 0, false},
        {R"({"ConfigBanner":{"LevelUnlock":7},"StructAds":{"gameplay_win":{"IsShow":true,"TimeShow":null}}})", 0,
         false},
        {R"({"ConfigBanner":{"LevelUnlock":2.5},"StructAds":{"gameplay_win":{"IsShow":true}}})", 0, false},
        {R"({"ConfigBanner":{"LevelUnlock":"7"},"StructAds":{"gameplay_win":5}})", 0, false},
        {R"({"ConfigBanner":{"LevelUnlock":2},"StructAds":[1,2,3]})", 0, false},
        {R"({"ConfigBanner":[7],"StructAds":{"gameplay_win":{"IsShow":true}}})", 0, false},
    };
    // The rows share one manager, so each Init has to replace the former rules completely. The
    // first spoiled row, for instance, must give 0 and not the 4 of the row before it.
    for (const Case& test : cases) {
        RemoteConfigController::Instance().values.ads_config = test.text;
        Ads().Init();
        const StructAdsConfig& rules = Ads().StructAds();
        EXPECT_EQ(rules.configBanner.levelUnlock, test.bannerLevel) << test.text;
        EXPECT_EQ(rules.structAds.contains("gameplay_win"), test.hasWinRule) << test.text;
    }
}

} // namespace
} // namespace ribbon

namespace ribbon {
namespace {

// Every placement open to the player, at once.
std::string EveryPlacementOpen() {
    std::string rules;
    for (const AddButton placement : ValuesOf<AddButton>()) {
        // In a format string a doubled brace prints one brace, and the first empty pair takes the
        // comma, which is left out before the first rule. Going through the enumeration covers a
        // placement added later without a change here.
        rules += fmt::format(R"({}"{}": {{"IsShow": true, "TimeShow": 0, "LevelUnlock": 0}})", rules.empty() ? "" : ",",
                             NameOf(placement));
    }
    return fmt::format(R"({{"ConfigBanner": {{"LevelUnlock": 0}}, "StructAds": {{{}}}}})", rules);
}

class AdsRemoved : public Gate {
protected:
    void SetUp() override {
        // The base has to run first: it starts the game and fills the ads under its own rules,
        // which are then replaced by the open ones.
        Gate::SetUp();
        RemoteConfigController::Instance().values.ads_config = EveryPlacementOpen();
        Ads().Init();
    }
};

// After the removal, however it came, no placement brings an interstitial or an app-open ad and the banner goes and
// stays away, while a rewarded ad still pays; before it, every placement would have.
TEST_F(AdsRemoved, NoPlacementShowsAnAdOrTheBannerButRewardedAdsStay) {
    // The counter-check: without it, the refusals after the removal could just as well come from
    // rules that never opened a placement.
    for (const AddButton placement : ValuesOf<AddButton>()) {
        EXPECT_TRUE(Interstitial(placement)) << NameOf(placement) << " shows one while the ads are on";
    }
    Ads().ShowBanner();
    ASSERT_TRUE(sdk.mediation.isBannerShown);

    Ads().RemoveAds(true);
    EXPECT_EQ(Prefs().GetInt("no_ads"), 1);
    EXPECT_FALSE(sdk.mediation.isBannerShown) << "the banner goes at once";
    const int requests = Requests();
    // The last interstitial was replaced and the app-open ad from the setup is still unused, so
    // ads are ready for every one of these requests and the removal alone turns them down.
    for (const AddButton placement : ValuesOf<AddButton>()) {
        EXPECT_FALSE(Interstitial(placement)) << NameOf(placement);
        Ads().ShowOpenAds(placement);
    }
    EXPECT_EQ(Shown(AdFormat::appopen), 0);
    EXPECT_EQ(Requests(), requests) << "nor is one asked for";
    Ads().ShowBanner();
    EXPECT_FALSE(sdk.mediation.isBannerShown);

    int rewards = 0;
    Ads().ShowReward(Ads(), [&] { ++rewards; });
    ASSERT_EQ(Shown(AdFormat::rewarded), 1);
    sdk.mediation.Reward();
    Step();
    EXPECT_EQ(rewards, 1);
}

} // namespace
} // namespace ribbon
