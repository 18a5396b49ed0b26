/*
 * Checks which ad unit the network SDK is asked for next, after what wait, and whose ad is shown,
 * with scripted SDKs in place of real ones. A test launches the game on the JSON from Config(),
 * plays the SDK's part by failing, filling, paying or closing ads, and reads back the requests and
 * reports recorded in sdk. Values for sdk.remote.server must be set before the launch that reads
 * them.
 */
#include <fmt/format.h>

#include "game/services/AdsManager.h"
#include "game/services/ScriptedServices.h"
#include "game/services/ads/AdsControl.h"

namespace ribbon {
namespace {

constexpr float kDelayLoad = 5;    // seconds
// Added to kDelayLoad after a whole walk has failed: the wait before the top floor is 5 + 30 = 35
// s.
constexpr float kDelayReload = 30; // seconds

/// Floors out of order, as a configuration may give them.
std::string Config(std::string_view floorsFA = R"({"ListManualID": [{"Id": "fa-0.5", "Value": 0.5},
        {"Id": "fa-2", "Value": 2.0}, {"Id": "fa-1", "Value": 1.0}], "IdHi": "fa-hi", "IdMe": "fa-me"})",
                   std::string_view floorsRW = R"({"ListManualID": [{"Id": "rw-3", "Value": 3}]})") {
    // Doubled braces come out single. Both floor arguments go in as raw JSON without quotes, which
    // lets a caller pass an object or the word null.
    return fmt::format(R"({{"TypeMediation": 1, "IdFA": "fa", "IdRW": "rw", "IdBN": "bn", "IdOpenAds": "open",
        "IdBNAdmob": "network-bn", "TimeDelayLoad": {}, "TimeDelayReload": {},
        "DataAdmobAutoFloorFA": {}, "DataAdmobAutoFloorRW": {}}})",
                       kDelayLoad, kDelayReload, floorsFA, floorsRW);
}

class Waterfall : public ServicesTest {
protected:
    static AdsControl& Ads() { return AdsControl::Instance(); }

    struct Asked {
        std::string unit;
        double wait; ///< game seconds since the last step
    };

    /// The next unit that the network SDK is asked for, and how long that took.
    Asked NextAsked(AdFormat format) {
        // Counted before time moves, so a request made before this call is not seen. Call it right
        // after the failure that leads to the request. If none comes in time, "(none)" and -1
        // match no expected step.
        const size_t asked = sdk.network.UnitsAsked(format).size();
        const double start = Clock().Now();
        if (!RunUntil([&] { return sdk.network.UnitsAsked(format).size() > asked; }, 100)) return {"(none)", -1};
        return {sdk.network.UnitsAsked(format).back(), Clock().Now() - start};
    }
};

TEST_F(Waterfall, WalksDownTheFloorsThenTheTwoFallbacksThenRestsAndBeginsAgain) {
    LaunchAds(Config());
    ASSERT_EQ(sdk.network.UnitsAsked(AdFormat::interstitial), std::vector<std::string>{"fa-2"});
    // The floors go by falling Value, 2, 1, 0.5, whatever their order in the JSON, then IdHi and
    // IdMe. The last step shows that the long wait comes once a walk: after fa-2 it is 5 s again.
    const Asked expected[] = {
        {"fa-1", kDelayLoad},
        {"fa-0.5", kDelayLoad},
        {"fa-hi", kDelayLoad},
        {"fa-me", kDelayLoad},
        {"fa-2", kDelayLoad + kDelayReload},
        {"fa-1", kDelayLoad},
    };
    for (const Asked& step : expected) {
        sdk.network.FailLoad(AdFormat::interstitial);
        const Asked next = NextAsked(AdFormat::interstitial);
        EXPECT_EQ(next.unit, step.unit);
        EXPECT_NEAR(next.wait, step.wait, 0.05) << step.unit;
    }
}

TEST_F(Waterfall, AMissingFallbackIsAskedForAndFailsLikeAnyOther) {
    // Without ListManualID the walk is IdHi and IdMe alone. The absent IdMe still takes its turn,
    // as an empty unit, and the 35 s wait follows its failure.
    LaunchAds(Config(R"({"IdHi": "fa-hi"})"));
    ASSERT_EQ(sdk.network.UnitsAsked(AdFormat::interstitial), std::vector<std::string>{"fa-hi"});
    sdk.network.FailLoad(AdFormat::interstitial);
    EXPECT_EQ(NextAsked(AdFormat::interstitial).unit, "");
    sdk.network.FailLoad(AdFormat::interstitial);
    const Asked again = NextAsked(AdFormat::interstitial);
    EXPECT_EQ(again.unit, "fa-hi");
    EXPECT_NEAR(again.wait, kDelayLoad + kDelayReload, 0.05);
}

TEST_F(Waterfall, WithoutUnitsOfItsOwnAKindComesFromTheMediationSdkAlone) {
    LaunchAds(Config(R"({"ListManualID": []})", "null"));
    // Longer than the 35 s between two walks, so that a late first request would be seen as well.
    RunFor(60);
    EXPECT_FALSE(sdk.network.IsAsked(AdFormat::interstitial));
    EXPECT_FALSE(sdk.network.IsAsked(AdFormat::rewarded));
    sdk.mediation.Fill(AdFormat::rewarded, 0.01);
    EXPECT_TRUE(Ads().CheckRW());
    AdsManager::Instance().ShowReward(Ads(), [] {});
    EXPECT_EQ(sdk.mediation.ShowsOf(AdFormat::rewarded), 1);
    EXPECT_EQ(std::ssize(sdk.reports.Events("show_rw_ads")), 1);
}

TEST_F(Waterfall, TheNetworkAdIsPreferredAndItsCloseStartsTheWalkAtTheTop) {
    LaunchAds(Config());
    // Two failures lead from fa-2 to fa-0.5. Going on from there would ask for fa-hi, so the fa-2
    // after the close proves a new walk.
    sdk.network.FailLoad(AdFormat::interstitial);
    NextAsked(AdFormat::interstitial);
    sdk.network.FailLoad(AdFormat::interstitial);
    NextAsked(AdFormat::interstitial);
    std::shared_ptr<ScriptedNetworkAd> ad = sdk.network.Fill(AdFormat::interstitial);
    EXPECT_EQ(ad->unit, "fa-0.5");
    sdk.mediation.Fill(AdFormat::interstitial, 0.05);

    int followUps = 0;
    Ads().ShowFAAds([&] { ++followUps; });
    EXPECT_TRUE(ad->isShown) << "however much the mediation ad is worth";
    EXPECT_EQ(sdk.mediation.ShowsOf(AdFormat::interstitial), 0);
    ad->closed();
    ad.reset();
    EXPECT_EQ(followUps, 1);
    EXPECT_FALSE(Ads().IsShowingAds());
    EXPECT_EQ(sdk.network.UnitsAsked(AdFormat::interstitial).back(), "fa-2") << "at once";

    Ads().ShowFAAds();
    EXPECT_EQ(sdk.mediation.ShowsOf(AdFormat::interstitial), 1) << "until the network has one again";
}

TEST_F(Waterfall, ANetworkRewardedAdRewardsThroughItsOwnCallback) {
    LaunchAds(Config());
    std::shared_ptr<ScriptedNetworkAd> ad = sdk.network.Fill(AdFormat::rewarded);
    int rewards = 0;
    AdsManager::Instance().ShowReward(Ads(), [&] { ++rewards; });
    ASSERT_TRUE(ad->isShown);
    ad->rewarded();
    ad->closed();
    Step();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(sdk.network.UnitsAsked(AdFormat::rewarded), (std::vector<std::string>{"rw-3", "rw-3"}));
}

TEST_F(Waterfall, AFailedMediationSdkStaysDownButTheNetworkIsStartedAgain) {
    sdk.remote.server["my_mediation"] = Config();
    Launch();
    sdk.mediation.FinishInit(false);
    sdk.network.FinishInit(false);
    // Regaining the focus starts failed SDKs again, here the network alone. Config() gives
    // TypeMediation 1; with TypeMediation 0 the same steps in RemoteConfigTest.cpp start the
    // mediation SDK twice.
    app->GetEngine().SetFocused(false);
    app->GetEngine().SetFocused(true);
    EXPECT_EQ(std::ssize(sdk.mediation.initKeys), 1);
    EXPECT_EQ(sdk.network.inits, 2);
}

TEST_F(Waterfall, TheNetworkBannerIsCollapsibleOnlyAtItsFirstRequest) {
    sdk.remote.server["banner_type"] = "1";
    LaunchAds(Config());
    EXPECT_FALSE(sdk.mediation.bannerUnit);
    ASSERT_EQ(sdk.network.bannerUnits, std::vector<std::string>{"network-bn"});
    const std::shared_ptr<ScriptedNetworkBanner> banner = sdk.network.banner;
    using Extras = platform::NetworkBanner::Extras;
    const Extras collapsible{{"collapsible", "bottom"}};
    ASSERT_EQ(banner->loads, std::vector{collapsible});

    banner->loadFailed();
    // No request after 1.9 s and one by 2.1 s put the first wait at about 2 s; the next failure
    // doubles it.
    RunFor(1.9);
    EXPECT_EQ(banner->loads.size(), 1u);
    RunFor(0.2);
    ASSERT_EQ(banner->loads.size(), 2u);
    EXPECT_TRUE(banner->loads.back().empty());
    banner->loadFailed();
    RunFor(3.9);
    EXPECT_EQ(banner->loads.size(), 2u) << "the second wait is 4 s";

    Renew();
    sdk.remote.server["banner_type"] = "1";
    sdk.remote.server["banner_collab"] = "1";
    LaunchAds(Config());
    // One load with no extras, not an absence of loads: banner_collab 1 makes even a first request
    // a plain one.
    EXPECT_EQ(sdk.network.banner->loads, std::vector{Extras()});
}

TEST_F(Waterfall, ABannerTypeOfNeitherSdkShowsNoBanner) {
    sdk.remote.server["banner_type"] = "2";
    LaunchAds(Config());
    Ads().ShowBanner();
    EXPECT_FALSE(sdk.mediation.bannerUnit);
    EXPECT_TRUE(sdk.network.bannerUnits.empty());
}

TEST_F(Waterfall, PaidImpressionsNameTheWinningNetworkExceptForAppOpenAds) {
    sdk.remote.server["banner_type"] = "1";
    LaunchAds(Config());
    sdk.mediation.Fill(AdFormat::appopen, 0.003, "bidder");
    Ads().ShowOpenAds();
    sdk.mediation.Pay();
    sdk.mediation.Close();

    sdk.network.FailLoad(AdFormat::interstitial); // so that the mediation ad serves
    sdk.mediation.Fill(AdFormat::interstitial, 0.004, "bidder");
    Ads().ShowFAAds();
    sdk.mediation.Pay();
    sdk.mediation.Close();

    // The amount is in millionths, so 200 is reported as 0.0002.
    sdk.network.banner->paid({200, "USD"});

    EXPECT_EQ(sdk.reports.ParametersOf("ad_impression"),
              (std::vector<std::string>{
                  "ad_platform=applovin_max_sdk:s ad_unit_name=open:s ad_format=appopen:s value=0.003:d "
                  "currency=USD:s ad_source=applovin_max_sdk:s",
                  "ad_platform=applovin_max_sdk:s ad_unit_name=fa:s ad_format=interstitial:s value=0.004:d "
                  "currency=USD:s ad_source=bidder:s",
                  "ad_platform=admob_sdk:s ad_unit_name=:s ad_format=banner:s value=0.0002:d currency=USD:s "
                  "ad_source=:s",
              }));
}

} // namespace
} // namespace ribbon
