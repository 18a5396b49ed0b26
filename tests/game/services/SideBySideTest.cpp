/*
 * Checks how ads from the mediation and from the network compete when both run side by side. Tests
 * fill or fail requests at chosen prices, ask the game to show an ad, and read which side was
 * asked, shown and reported. The mediation states revenue for one impression while floors are
 * values for a thousand, so 0.002 competes as 2. Cases that need a clean start call Renew, which
 * drops the services' records along with the game.
 */
#include <fmt/format.h>

#include "game/services/AdsManager.h"
#include "game/services/ScriptedServices.h"
#include "game/services/ads/AdsControl.h"

namespace ribbon {
namespace {

// Floors out of order, as a configuration may give them.
constexpr const char* kSideBySide = R"({
    "TypeMediation": 0, "IdFA": "fa", "IdRW": "rw", "IdBN": "bn", "IdOpenAds": "open",
    "TypeOpenAds": 0, "IdOpenAdsAdmob": "network-open", "ValueAdd": 0.5,
    "ListIDAddValueFA": [{"Id": "fa-5", "Value": 5}, {"Id": "fa-1", "Value": 1}, {"Id": "fa-3", "Value": 3}],
    "ListIDAddValueRW": [{"Id": "rw-2", "Value": 2}, {"Id": "rw-6", "Value": 6}],
    "BenchmarkFA": {"Id": "fa-benchmark", "Value": 4},
    "BenchmarkRW": {"Id": "rw-benchmark", "Value": -1}
})";

/// Mediation units, with the network's floors that are given.
std::string Config(std::string_view floorsFA = "[]", std::string_view floorsRW = "[]", float valueAdd = 0) {
    // Doubled braces come out as single ones. No benchmark is configured here and the value added
    // is 0 by default, so a mediation ad worth 4 looks for a floor of 4 or more.
    return fmt::format(R"({{"TypeMediation":0,"IdFA":"fa","IdRW":"rw","IdOpenAds":"open","ValueAdd":{},)"
                       R"("ListIDAddValueFA":{},"ListIDAddValueRW":{}}})",
                       valueAdd, floorsFA, floorsRW);
}

class SideBySide : public ServicesTest {
protected:
    static AdsControl& Ads() { return AdsControl::Instance(); }

    // Answered and failed requests count too, so an unchanged result can also mean that nothing
    // new was asked for.
    std::string LastAsked(AdFormat format) const {
        const std::vector<std::string> units = sdk.network.UnitsAsked(format);
        return units.empty() ? "(none)" : units.back();
    }

    /// Game time until the mediation SDK is next asked for an ad of that format, in seconds.
    double UntilNextLoad(AdFormat format) {
        // Compares counts, since earlier loads stay on record. Time is read from the game clock,
        // so a paused game makes no progress, and -1 means that no load came before the limit.
        const int loads = sdk.mediation.LoadsOf(format);
        const double start = Clock().Now();
        if (!RunUntil([&] { return sdk.mediation.LoadsOf(format) > loads; }, 100)) return -1;
        return Clock().Now() - start;
    }

    int rewards = 0;
    void AskForReward() {
        AdsManager::Instance().ShowReward(Ads(), [this] { ++rewards; });
    }
};

TEST_F(SideBySide, EachMediationAdIsChallengedByTheLowestFloorAboveItsValue) {
    LaunchAds(kSideBySide);
    struct Case {
        double revenue; ///< US dollars for one impression
        const char* unit;
    };
    // The target is the revenue times 1000 plus the configured 0.5: 0.0025 gives 2.5 + 0.5 = 3,
    // which the floor of 3 just meets. The list is given as 5, 1, 3, so taking the first match
    // without sorting would pick fa-5.
    const Case cases[] = {
        {0.002, "fa-3"},  // 2 + 0.5
        {0.006, "fa-5"},  // 6.5
        {0.0025, "fa-3"}, // 3: a floor equal to the target qualifies
        {0.0004, "fa-1"}, // 0.9
        {0.01, "fa-5"},   // above every floor: the highest
    };
    for (const Case& test : cases) {
        sdk.mediation.Fill(AdFormat::interstitial, test.revenue);
        EXPECT_EQ(LastAsked(AdFormat::interstitial), test.unit) << test.revenue;
        // Closes the request, so that no case leaves one open for the next.
        sdk.network.FailLoad(AdFormat::interstitial);
    }

    sdk.mediation.Fill(AdFormat::interstitial, 0.002);
    sdk.network.Fill(AdFormat::interstitial);
    const size_t asked = sdk.network.UnitsAsked(AdFormat::interstitial).size();
    // This value would call for fa-5, as in the second case above, but the count of requests must
    // not move.
    sdk.mediation.Fill(AdFormat::interstitial, 0.006);
    EXPECT_EQ(sdk.network.UnitsAsked(AdFormat::interstitial).size(), asked) << "a ready network ad is kept";
}

TEST_F(SideBySide, ANetworkAdThatClosedIsReloadedAboveItsOwnFloorTryingTheBenchmarkFirst) {
    LaunchAds(kSideBySide);
    sdk.mediation.Fill(AdFormat::interstitial, 0.002);
    sdk.network.Fill(AdFormat::interstitial);
    Ads().ShowFAAds();
    // Held returns an owning pointer, which the test needs in order to close the ad.
    std::shared_ptr<ScriptedNetworkAd> shown = sdk.network.Held(AdFormat::interstitial);
    ASSERT_TRUE(shown && shown->isShown) << "3 is worth more than 2";
    shown->closed();
    // Without this the test's own pointer would keep the ad alive, and the check below that the
    // game has let it go would fail.
    shown.reset();

    // Stops between two steps of the game: at 0.35 s the ad is gone but no request has followed,
    // and by 0.45 s the new one has.
    RunFor(0.35);
    EXPECT_FALSE(sdk.network.Held(AdFormat::interstitial)) << "the ad that closed is let go after 0.3 s";
    EXPECT_EQ(LastAsked(AdFormat::interstitial), "fa-3");
    RunFor(0.1);
    // The target is 3.5. The ordinary floors would offer fa-5, so seeing the benchmark proves that
    // it is tried first.
    EXPECT_EQ(LastAsked(AdFormat::interstitial), "fa-benchmark") << "3 + 0.5 lies under the benchmark's 4";
}

TEST_F(SideBySide, TheMoreValuableInterstitialIsShownAndATieGoesToTheNetwork) {
    struct Case {
        const char* floor;
        bool isNetworkShown;
    };
    // The mediation ad is worth 4 in each case. The single floor is requested even at 3, below the
    // target, because the highest floor serves when none reaches it.
    for (const Case& test : {Case{"3", false}, Case{"5", true}, Case{"4", true}}) {
        Renew();
        LaunchAds(Config(fmt::format(R"([{{"Id":"fa-n","Value":{}}}])", test.floor)));
        sdk.mediation.Fill(AdFormat::interstitial, 0.004);
        sdk.network.Fill(AdFormat::interstitial);
        Ads().ShowFAAds();
        EXPECT_EQ(sdk.network.Held(AdFormat::interstitial)->isShown, test.isNetworkShown) << test.floor;
        EXPECT_EQ(sdk.mediation.ShowsOf(AdFormat::interstitial), test.isNetworkShown ? 0 : 1) << test.floor;
        // One event is logged whichever side provides the ad.
        EXPECT_EQ(std::ssize(sdk.reports.Events("show_FA_ads")), 1);
    }
}

TEST_F(SideBySide, AnInterstitialWorthAtLeastTheRewardedAdIsShownInItsPlace) {
    struct Case {
        double rewarded, interstitial; ///< values for a thousand impressions
        bool isInPlace;
        bool isRefreshed;
    };
    // With an interstitial worth 3 the refresh limit is 0.9 * 3 = 2.7, so 2.8 is replaced on
    // screen without a refresh while 2 also triggers a new load.
    const Case cases[] = {
        {4, 3, false, false},
        {3, 3, true, false}, // not worth more
        {2.8, 3, true, false},
        {2, 3, true, true}, // worth less than 0.9 of it: a better one is asked for
    };
    for (const Case& test : cases) {
        Renew();
        LaunchAds(Config());
        // The counter belongs to the fixture, so Renew doesn't clear it.
        rewards = 0;
        sdk.mediation.Fill(AdFormat::rewarded, test.rewarded / 1000);
        sdk.mediation.Fill(AdFormat::interstitial, test.interstitial / 1000);
        // Taken after both fills, so the difference below holds only the loads that the request
        // for a reward causes.
        const int rewardedLoads = sdk.mediation.LoadsOf(AdFormat::rewarded);

        AskForReward();
        const std::string label = fmt::format("{} against {}", test.rewarded, test.interstitial);
        ASSERT_TRUE(sdk.mediation.onScreen) << label;
        EXPECT_EQ(sdk.mediation.onScreen->format, test.isInPlace ? AdFormat::interstitial : AdFormat::rewarded);
        EXPECT_EQ(sdk.mediation.LoadsOf(AdFormat::rewarded) - rewardedLoads, test.isRefreshed ? 1 : 0) << label;
        EXPECT_EQ(sdk.reports.EventNames().back(), test.isInPlace ? "show_rwfa_ads" : "show_rw_ads") << label;

        // A rewarded ad reports its reward before it closes. An interstitial has no such report,
        // so its close alone has to pay out.
        if (!test.isInPlace) sdk.mediation.Reward();
        sdk.mediation.Close();
        Step();
        EXPECT_EQ(rewards, 1) << label << ": the close of an interstitial in place earns the reward";
    }
}

TEST_F(SideBySide, APoorRewardedAdIsThrownAwayAndReplacedByOneChosenForItsNewValue) {
    LaunchAds(Config("[]", R"([{"Id":"rw-2","Value":2},{"Id":"rw-6","Value":6}])"));
    sdk.mediation.Fill(AdFormat::rewarded, 0.001);
    // With nothing added the target is 1, and the lowest floor that reaches it is 2.
    ASSERT_EQ(LastAsked(AdFormat::rewarded), "rw-2");
    sdk.network.Fill(AdFormat::rewarded);
    sdk.mediation.Fill(AdFormat::interstitial, 0.003);

    AskForReward();
    // The pointer returned by Fill was dropped, so null here means that the game released the ad.
    EXPECT_FALSE(sdk.network.Held(AdFormat::rewarded)) << "2 is under 0.9 of 3";
    EXPECT_EQ(sdk.mediation.onScreen->format, AdFormat::interstitial);
    // The refreshed ad is worth 5, which passes over the floor of 2 and picks 6.
    sdk.mediation.Fill(AdFormat::rewarded, 0.005);
    EXPECT_EQ(LastAsked(AdFormat::rewarded), "rw-6");
}

TEST_F(SideBySide, AtMostFourRefreshesFollowOneAnotherUntilARewardedAdIsShown) {
    LaunchAds(Config());
    sdk.mediation.Fill(AdFormat::rewarded, 0.002);
    // One round: an interstitial worth 3 takes the place of a rewarded ad worth 2, which is under
    // 2.7. Returns how many rewarded loads that caused. The rewarded ad is never shown, so it
    // stays ready for the next round.
    const auto inPlace = [&] {
        sdk.mediation.Fill(AdFormat::interstitial, 0.003);
        const int loads = sdk.mediation.LoadsOf(AdFormat::rewarded);
        AskForReward();
        sdk.mediation.Close();
        Step();
        return sdk.mediation.LoadsOf(AdFormat::rewarded) - loads;
    };
    for (int i = 0; i < 4; ++i) EXPECT_EQ(inPlace(), 1) << i;
    EXPECT_EQ(inPlace(), 0);

    // Worth 10 against no ready interstitial, so this time the rewarded ad itself is shown.
    sdk.mediation.Fill(AdFormat::rewarded, 0.01);
    AskForReward();
    ASSERT_EQ(sdk.mediation.onScreen->format, AdFormat::rewarded);
    sdk.mediation.Close();
    // Showing the rewarded ad used it up, so the next round needs a new one.
    sdk.mediation.Fill(AdFormat::rewarded, 0.002);
    EXPECT_EQ(inPlace(), 1) << "the rewarded ad started the count again";
    // Four rounds, the fifth without a refresh, and the last one make six. The rewarded ad was
    // closed without Reward and adds nothing.
    EXPECT_EQ(rewards, 6);
}

TEST_F(SideBySide, WithNoRewardedAdAnInterstitialServesTheRequest) {
    LaunchAds(Config());
    sdk.mediation.Fill(AdFormat::interstitial, 0.003);
    // An interstitial alone is enough for the game to offer a reward.
    EXPECT_TRUE(Ads().CheckRW());
    AskForReward();
    ASSERT_EQ(sdk.mediation.ShowsOf(AdFormat::interstitial), 1);
    EXPECT_TRUE(Ads().IsShowingAds());
    sdk.mediation.Close();
    Step();
    EXPECT_EQ(rewards, 1);
}

TEST_F(SideBySide, FailedMediationLoadsAreRetriedAfterDoublingWaitsInGameTime) {
    LaunchAds(Config());
    // The wait doubles from 2 with each failure in a row and stops at 64, hence the repeated last
    // entry. Each pass runs until the retry is made, so the next failure answers a real request.
    for (const double wait : {2, 4, 8, 16, 32, 64, 64}) {
        sdk.mediation.FailLoad(AdFormat::interstitial);
        EXPECT_NEAR(UntilNextLoad(AdFormat::interstitial), wait, 0.05);
    }
    sdk.mediation.Fill(AdFormat::interstitial, 0.003);
    sdk.mediation.FailLoad(AdFormat::interstitial);
    EXPECT_NEAR(UntilNextLoad(AdFormat::interstitial), 2, 0.05) << "a success starts the count again";

    // At scale 0 the game clock stands still, so the retry never falls due and the helper gives up
    // with -1.
    Clock().SetScale(0);
    sdk.mediation.FailLoad(AdFormat::rewarded);
    EXPECT_EQ(UntilNextLoad(AdFormat::rewarded), -1) << "a pause holds the retry";
}

TEST_F(SideBySide, AppOpenAdsComeFromTheSdkThatTheConfigurationNames) {
    // Type 0 asks the mediation and 1 the network, while 2 asks neither, so nothing loads or
    // shows.
    for (const int type : {0, 1, 2}) {
        Renew();
        LaunchAds(fmt::format(R"({{"TypeMediation":0,"IdOpenAds":"open","IdOpenAdsAdmob":"network-open",)"
                              R"("TypeOpenAds":{}}})",
                              type));
        EXPECT_EQ(sdk.mediation.LoadsOf(AdFormat::appopen), type == 0 ? 1 : 0) << type;
        EXPECT_EQ(sdk.network.UnitsAsked(AdFormat::appopen).size(), type == 1 ? 1 : 0) << type;
        if (type == 0) sdk.mediation.Fill(AdFormat::appopen, 0.003);
        if (type == 1) sdk.network.Fill(AdFormat::appopen);
        EXPECT_EQ(Ads().IsLoadOpenAdsDone(), type != 2) << type;

        Ads().ShowOpenAds();
        const auto network = sdk.network.Held(AdFormat::appopen);
        // The flag counts as 0 or 1, so the sum is the number of ads shown on both sides together.
        // Held is null when the network filled nothing, which the check before the flag covers.
        EXPECT_EQ(sdk.mediation.ShowsOf(AdFormat::appopen) + (network && network->isShown), type == 2 ? 0 : 1);
    }
}

TEST_F(SideBySide, AppOpenRetriesOnlyEverWaitLonger) {
    LaunchAds(Config());
    sdk.mediation.FailLoad(AdFormat::appopen);
    EXPECT_NEAR(UntilNextLoad(AdFormat::appopen), 2, 0.05);
    sdk.mediation.FailLoad(AdFormat::appopen);
    EXPECT_NEAR(UntilNextLoad(AdFormat::appopen), 4, 0.05);
    // Unlike the interstitial's, this count isn't started again by a success: the third failure
    // waits 8 and not 2.
    sdk.mediation.Fill(AdFormat::appopen, 0.003);
    sdk.mediation.FailLoad(AdFormat::appopen);
    EXPECT_NEAR(UntilNextLoad(AdFormat::appopen), 8, 0.05);
}

TEST_F(SideBySide, WithoutTheNetworkTheMediationAdsServeAlone) {
    // Repeats the steps of LaunchAds by hand, because that helper lets both SDKs start
    // successfully.
    sdk.remote.server["my_mediation"] = kSideBySide;
    Launch();
    sdk.mediation.FinishInit();
    sdk.network.FinishInit(false);
    sdk.mediation.Fill(AdFormat::interstitial, 0.002);
    // Floors are configured, yet nothing is asked of a network that failed to start.
    EXPECT_EQ(LastAsked(AdFormat::interstitial), "(none)");
    EXPECT_TRUE(Ads().CheckFA());

    // Focus has to be lost first for the second call to count as regaining it.
    app->GetEngine().SetFocused(false);
    app->GetEngine().SetFocused(true);
    EXPECT_EQ(sdk.network.inits, 2) << "the network SDK is started again when the app regains focus";
    sdk.network.FinishInit();
    // With the network running, the same revenue as before now leads to a request: 2 + 0.5 selects
    // the floor of 3.
    sdk.mediation.Fill(AdFormat::interstitial, 0.002);
    EXPECT_EQ(LastAsked(AdFormat::interstitial), "fa-3");
}

TEST_F(SideBySide, EveryPaidImpressionIsReportedWithItsSource) {
    LaunchAds(kSideBySide);
    sdk.mediation.Fill(AdFormat::interstitial, 0.002);
    Ads().ShowFAAds(); // fa-3 was asked for and never came
    // Paid while the ad is on screen, since Close clears it.
    sdk.mediation.Pay();
    sdk.mediation.Close();
    // Answers the request for fa-3 that has been open since the first fill. The mediation's ad is
    // used up, so the next show falls to the network.
    sdk.network.Fill(AdFormat::interstitial);
    Ads().ShowFAAds();
    // The network states its payment in millionths of the currency: 3000 becomes the 0.003
    // expected below.
    sdk.network.Held(AdFormat::interstitial)->paid({3000, "USD"});

    EXPECT_EQ(sdk.reports.ParametersOf("ad_impression"),
              (std::vector<std::string>{
                  "ad_platform=applovin_max_sdk:s ad_unit_name=fa:s ad_format=interstitial:s value=0.002:d "
                  "currency=USD:s ad_source=applovin_max_sdk:s",
                  "ad_platform=admob_sdk:s ad_unit_name=:s ad_format=interstitial:s value=0.003:d currency=USD:s "
                  "ad_source=admob_sdk:s",
              }));
}

} // namespace
} // namespace ribbon
