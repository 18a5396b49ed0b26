/*
 * Plays both sides of the ad facade: a test puts a configuration into the remote values or the
 * preferences, starts the game, then speaks for the scripted mediation and network SDKs by
 * finishing their start, filling or failing loads, and rewarding or closing ads. The results are
 * read from what those SDKs recorded, such as keys, loads, shows and the banner. The configuration
 * has to be in place before the launch, and loads appear once the start of the SDK is finished.
 * Reward and follow-up callbacks are counted in locals, with frames run in between to show when
 * they arrive.
 */
#include <gmock/gmock.h>

#include "game/services/AdsManager.h"
#include "game/services/RemoteConfigController.h"
#include "game/services/ScriptedServices.h"
#include "game/services/ads/AdsControl.h"

namespace ribbon {
namespace {

// Names no SDK key, so a start with it has to find the key elsewhere. Its unit ids all differ from
// those of the next text, so the id in a recorded load or show tells which of the two is in force.
constexpr const char* kMediationOnly = R"({"TypeMediation":0,"IdFA":"fa","IdRW":"rw","IdBN":"bn","IdOpenAds":"open"})";
constexpr const char* kOtherUnits =
    R"({"TypeMediation":0,"IdFA":"fa-2","IdRW":"rw-2","IdBN":"bn-2","IdOpenAds":"open-2","MaxSDKKey":"key-2"})";
// The preference that holds the last accepted configuration text, written here to set up a case
// and read back to see whether the start replaced it.
constexpr const char* kStoredKey = "data_adsconfig_default";

class Facade : public ServicesTest {
protected:
    static AdsControl& Ads() { return AdsControl::Instance(); }
    static bool IsOverlaid() { return IsShown("AdOverlay"); }

    /// The mediation unit that the configuration in force names for interstitials; empty when there is none.
    std::string InterstitialUnit() {
        // No key recorded means that the SDK was never asked to start, which is how "no
        // configuration" shows. This is tested first because there is then no start to finish.
        if (sdk.mediation.initKeys.empty()) return "";
        sdk.mediation.FinishInit();
        const auto asked = std::ranges::find(sdk.mediation.loads, AdFormat::interstitial, &AskedUnit::format);
        return asked == sdk.mediation.loads.end() ? "" : asked->id;
    }

    // The banner is left out because it is checked through its own fields. Call it again after a
    // change of units, since ads filled for the old ones stop counting.
    void FillAll() {
        sdk.mediation.Fill(AdFormat::interstitial, 0.004);
        sdk.mediation.Fill(AdFormat::rewarded, 0.012);
        sdk.mediation.Fill(AdFormat::appopen, 0.003);
    }
};

// A usable fetched text wins and is stored. An empty, blank or "null" one counts as not fetched,
// so the stored copy is used, or the built-in units when there is no copy. A text that is there
// but broken gives no configuration at all: it neither falls back to the good copy nor overwrites
// it, and a broken stored copy is not replaced by the built-in units either.
TEST_F(Facade, TakesTheFetchedConfigurationTheStoredOneOrItsOwnAndNothingBroken) {
    struct Case {
        const char* fetched;
        std::optional<std::string> stored;
        const char* unit; ///< "" when no configuration is in force
        std::optional<std::string> storedAfter;
    };
    const std::string goodStored = kOtherUnits;
    // Read as mode 0 with the interstitial unit "fa". The text is expected back from the
    // preferences exactly as fetched, so it is stored as it came and not written out anew from the
    // parsed values.
    constexpr const char* kLoose =
        R"({"typemediation":"0","idfa":"fa","BenchmarkFA":null,"ListIDAddValueRW":null,"Later":1})";
    const Case cases[] = {
        {kMediationOnly, goodStored, "fa", kMediationOnly},
        {"", goodStored, "fa-2", goodStored},
        {"", std::nullopt, "mediation-interstitial", std::nullopt},
        {"null", goodStored, "fa-2", goodStored},
        {"  ", std::nullopt, "mediation-interstitial", std::nullopt},
        {"{\"TypeMediation\":", goodStored, "", goodStored},
        {"[1, 2]", goodStored, "", goodStored},
        {"", std::string("{broken"), "", std::string("{broken")},
        // Names in any case, numbers as text, nulls for what may be missing and unknown members are all taken...
        {kLoose, std::nullopt, "fa", kLoose},
        // ...but one member of the wrong kind leaves no configuration, and keeps the copy that was stored.
        {R"({"TypeMediation":"side","IdFA":"fa"})", goodStored, "", goodStored},
        {R"({"TypeMediation":0,"IdFA":"fa","ListIDAddValueFA":[{"Id":"n","Value":"high"}]})", goodStored, "",
         goodStored},
        {R"({"TypeMediation":0,"IdFA":"fa","ValueAdd":null})", goodStored, "", goodStored},
        {"", std::string(R"({"TypeMediation":0,"IdFA":"fa","BenchmarkFA":7})"), "",
         std::string(R"({"TypeMediation":0,"IdFA":"fa","BenchmarkFA":7})")},
    };
    for (const Case& test : cases) {
        Renew();
        // Without this, the third row, which expects no stored copy, could find the one left by
        // the second. It has to happen before the launch, which reads the preference.
        stored.clear();
        if (test.stored) stored[kStoredKey] = *test.stored;
        sdk.remote.server["my_mediation"] = test.fetched;
        Launch();
        EXPECT_EQ(InterstitialUnit(), test.unit) << test.fetched;
        // The same "(none)" stands in on both sides, so a row without a stored copy passes when
        // the key is absent, not when it holds an empty text.
        EXPECT_EQ(Prefs().GetString(kStoredKey, "(none)"), test.storedAfter.value_or("(none)")) << test.fetched;
    }
}

TEST_F(Facade, WithoutAConfigurationOrWithAnUnknownModeNoAdIsEverServed) {
    // The second text is valid and names units for both formats, so its mode alone keeps the ads
    // away.
    for (const char* mediation : {"{broken", R"({"TypeMediation":2,"IdFA":"fa","IdRW":"rw"})"}) {
        Renew();
        LaunchAds(mediation);
        EXPECT_TRUE(sdk.mediation.initKeys.empty()) << mediation;
        EXPECT_EQ(sdk.network.inits, 0) << mediation;
        EXPECT_FALSE(Ads().CheckFA());
        EXPECT_FALSE(Ads().CheckRW());
        EXPECT_TRUE(Ads().IsLoadOpenAdsDone()) << "nothing waits for an app-open ad that cannot come";

        bool isRun = false;
        Ads().ShowFAAds([&] { isRun = true; });
        EXPECT_TRUE(isRun) << "an interstitial's follow-up runs at once when there can be no interstitial";

        AdsManager::Instance().ShowReward(Ads(), [] { FAIL() << "no reward without an ad"; });
        EXPECT_TRUE(IsShown("NoAdsNotice"));
        Ads().ShowBanner();
        Ads().ShowOpenAds();
        EXPECT_TRUE(sdk.mediation.shows.empty());
        EXPECT_FALSE(sdk.mediation.isBannerShown);
        // A reward is handed over a frame late, so the frames run here give a wrongly queued one
        // the chance to reach the FAIL above.
        RunFor(1);
    }
}

TEST_F(Facade, InitialisesOnceAndTakesALaterConfigurationOnlyWhenToldTo) {
    LaunchAds(kMediationOnly);
    ASSERT_EQ(sdk.mediation.initKeys, std::vector<std::string>{ScriptedServices::kSdkKey})
        << "a configuration without a key takes the one of the settings";

    // Neither call may have an effect: the first finds the facade already initialised, the second
    // does so with new remote values waiting.
    Ads().Init();
    RemoteConfigController::Instance().values.my_mediation = kOtherUnits;
    Ads().Init();
    sdk.mediation.FailLoad(AdFormat::interstitial);
    // A failed load is asked for again after a pause, and 2.1 s covers the one after a first
    // failure. The unit is still "fa", so the changed remote value was not picked up.
    RunFor(2.1);
    EXPECT_EQ(sdk.mediation.loads.back(), (AskedUnit{AdFormat::interstitial, "fa"}));

    Ads().ReInitAllData(kOtherUnits);
    EXPECT_EQ(std::ssize(sdk.mediation.initKeys), 1) << "an SDK that is up is not started again, even for another key";
    // The load for "fa" was still unanswered when the new units came. It fails as the second in a
    // row, which is why the wait below is longer.
    sdk.mediation.FailLoad(AdFormat::interstitial);
    RunFor(4.1);
    EXPECT_EQ(sdk.mediation.loads.back(), (AskedUnit{AdFormat::interstitial, "fa-2"})) << "the next load takes them";
}

TEST_F(Facade, ANewConfigurationServesOnlyItsOwnUnits) {
    LaunchAds(kMediationOnly);
    FillAll();
    ASSERT_TRUE(Ads().CheckFA());

    // Marks where the new loads begin. The comparison from there on leaves the order of the
    // formats free but fails on a second load of the same format.
    const auto before = std::ssize(sdk.mediation.loads);
    Ads().ReInitAllData(kOtherUnits);
    EXPECT_FALSE(Ads().CheckFA()) << "the ad of the old unit no longer counts";
    EXPECT_FALSE(Ads().CheckRW());
    EXPECT_THAT(
        std::vector(sdk.mediation.loads.begin() + before, sdk.mediation.loads.end()),
        testing::UnorderedElementsAre(AskedUnit{AdFormat::interstitial, "fa-2"}, AskedUnit{AdFormat::rewarded, "rw-2"},
                                      AskedUnit{AdFormat::appopen, "open-2"}))
        << "the new units load at once";

    FillAll();
    Ads().ShowFAAds();
    EXPECT_EQ(sdk.mediation.shows.back(), (AskedUnit{AdFormat::interstitial, "fa-2"}));
}

TEST_F(Facade, HandsOverARewardOnceInTheNextFrameAndNeverAfterAnEarlyClose) {
    LaunchAds(kMediationOnly);
    FillAll();
    int rewards = 0;
    AdsManager::Instance().ShowReward(Ads(), [&] { ++rewards; });
    ASSERT_EQ(sdk.mediation.ShowsOf(AdFormat::rewarded), 1);
    // Two reports before the next frame must still add up to one reward.
    sdk.mediation.Reward();
    sdk.mediation.Reward();
    EXPECT_EQ(rewards, 0) << "never from within the SDK's call";
    Step();
    EXPECT_EQ(rewards, 1);
    // This one comes after the hand-over but while the ad is still open, so the count has to stay
    // at 1 through the close and the second after it.
    sdk.mediation.Reward();
    sdk.mediation.Close();
    RunFor(1);
    EXPECT_EQ(rewards, 1) << "an SDK that says it again a frame later is not believed";

    sdk.mediation.Fill(AdFormat::rewarded, 0.012);
    AdsManager::Instance().ShowReward(Ads(), [&] { ++rewards; });
    ASSERT_EQ(sdk.mediation.ShowsOf(AdFormat::rewarded), 2);
    sdk.mediation.Close();
    RunFor(1);
    EXPECT_EQ(rewards, 1) << "closed before the reward";
    EXPECT_FALSE(IsOverlaid());
}

// The first argument of ShowReward is the object that the callback depends on. Once it is gone the
// callback must not run, since what it captured may have gone too.
TEST_F(Facade, ARewardIsLostWithTheCallerThatAskedForIt) {
    LaunchAds(kMediationOnly);
    FillAll();
    int rewards = 0;
    auto caller = std::make_unique<Object>();
    AdsManager::Instance().ShowReward(*caller, [&] { ++rewards; });
    caller.reset();
    sdk.mediation.Reward();
    Step();
    EXPECT_EQ(rewards, 0);
}

TEST_F(Facade, OneFullScreenAdAtATimeAndEveryCloseClearsTheOverlay) {
    LaunchAds(kMediationOnly);
    FillAll();

    Ads().ShowOpenAds();
    ASSERT_TRUE(sdk.mediation.onScreen);
    EXPECT_TRUE(IsOverlaid());
    // All three formats have been filled, so these requests are turned down because an ad is on
    // the screen and not for want of one.
    Ads().ShowFAAds();
    AdsManager::Instance().ShowReward(Ads(), [] {});
    Ads().ShowOpenAds();
    EXPECT_EQ(std::ssize(sdk.mediation.shows), 1) << "nothing is stacked on the app-open ad";
    sdk.mediation.Close();
    EXPECT_FALSE(IsOverlaid());

    int followUps = 0;
    Ads().ShowFAAds([&] { ++followUps; });
    ASSERT_EQ(sdk.mediation.ShowsOf(AdFormat::interstitial), 1);
    EXPECT_TRUE(IsOverlaid());
    // The follow-up is counted right after this without a frame in between, unlike a reward, so it
    // runs from within the SDK's report.
    sdk.mediation.FailDisplay();
    EXPECT_FALSE(IsOverlaid()) << "a failure to show is a close";
    EXPECT_EQ(followUps, 1);
    EXPECT_FALSE(Ads().IsShowingAds());
}

// The request is remembered until the SDK that owns the banner is ready. In the first half that is
// the mediation SDK; in the second the settings choose the network, so the end of the mediation
// start must create nothing.
TEST_F(Facade, ABannerAskedForBeforeItCanShowShowsWhenItCan) {
    sdk.remote.server["my_mediation"] = kMediationOnly;
    Launch();
    Ads().ShowBanner();
    EXPECT_FALSE(sdk.mediation.bannerUnit);
    sdk.mediation.FinishInit();
    EXPECT_EQ(sdk.mediation.bannerUnit, "bn");
    EXPECT_EQ(sdk.mediation.bannerExtras["adaptive_baner"], "true");
    EXPECT_TRUE(sdk.mediation.isBannerShown);
    Ads().HiddenBanner();
    EXPECT_FALSE(sdk.mediation.isBannerShown);

    Renew();
    sdk.remote.server["banner_type"] = "1";
    sdk.remote.server["my_mediation"] = R"({"TypeMediation":1,"IdBNAdmob":"network-bn"})";
    Launch();
    Ads().ShowBanner();
    sdk.mediation.FinishInit();
    EXPECT_FALSE(sdk.mediation.bannerUnit) << "one banner, from the network";
    sdk.network.FinishInit();
    ASSERT_TRUE(sdk.network.banner);
    EXPECT_TRUE(sdk.network.banner->isShown);
}

// A launch and three more initialisations make four chances to attach handlers. If they piled up,
// one failure would ask for four loads instead of one.
TEST_F(Facade, EveryInitialisationLeavesEachEventWithOneHandler) {
    LaunchAds(kMediationOnly);
    for (int i = 0; i < 3; ++i) {
        Ads().ReInitAllData(kMediationOnly);
        sdk.network.FinishInit();
    }
    const int loads = sdk.mediation.LoadsOf(AdFormat::interstitial);
    sdk.mediation.FailLoad(AdFormat::interstitial);
    RunFor(2.1);
    EXPECT_EQ(sdk.mediation.LoadsOf(AdFormat::interstitial), loads + 1) << "one retry for one failure";

    sdk.mediation.Fill(AdFormat::interstitial, 0.004);
    Ads().ShowFAAds();
    sdk.mediation.Close();
    EXPECT_EQ(sdk.mediation.LoadsOf(AdFormat::interstitial), loads + 2) << "one reload for one close";
    EXPECT_EQ(std::ssize(sdk.reports.Events("show_FA_ads")), 1);
}

// The flow is counted after the failed start as well as after the good one, so it hangs on the end
// of a start and not on its success.
TEST_F(Facade, AskedForConsentAfterEveryStartOfTheMediationSdkWhereTheLawWantsIt) {
    sdk.mediation.isUnderGdpr = true;
    sdk.remote.server["my_mediation"] = kMediationOnly;
    Launch();
    sdk.mediation.FinishInit(false);
    EXPECT_EQ(sdk.mediation.consentFlows, 1);
    app->GetEngine().SetFocused(false);
    app->GetEngine().SetFocused(true);
    ASSERT_EQ(std::ssize(sdk.mediation.initKeys), 2) << "a failed start is tried again when the app regains focus";
    sdk.mediation.FinishInit(true);
    EXPECT_EQ(sdk.mediation.consentFlows, 2);
}

} // namespace
} // namespace ribbon
