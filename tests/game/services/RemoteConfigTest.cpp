/*
 * Checks how the game starts when its remote values arrive, fail, come late or make no sense, and
 * what regaining the focus repeats. A test puts texts into sdk.remote.server, starts the game,
 * then answers the availability check and after it the fetch. The results show in
 * RemoteConfigController, in the start counts of the ad SDKs and in the loading screen SPLManager.
 * The ad SDKs wait for that answer, good or bad, so a test of ads must give it first.
 */
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/data/DataUserManager.h"
#include "game/services/AdsManager.h"
#include "game/services/FirebaseEvent.h"
#include "game/services/RemoteConfigController.h"
#include "game/services/ScriptedServices.h"
#include "game/services/ads/AdsControl.h"

namespace ribbon {
namespace {

// The two differ in their unit names alone, so comparing the text tells which answer was taken.
constexpr const char* kMediation = R"({"TypeMediation":0,"IdFA":"fa","IdRW":"rw","IdOpenAds":"open"})";
constexpr const char* kOtherMediation = R"({"TypeMediation":0,"IdFA":"fa-2","IdRW":"rw-2","IdOpenAds":"open-2"})";

class RemoteConfig : public ServicesTest {
protected:
    static RemoteConfigController& Mirror() { return RemoteConfigController::Instance(); }
    static const RemoteValues& Values() { return Mirror().values; }

    void RegainFocus() {
        app->GetEngine().SetFocused(false);
        app->GetEngine().SetFocused(true);
    }

    // Looks among the kept objects and not in the loading scene, since the driver's work can go on
    // after that scene has gone.
    static bool IsStartUpDriverThere() { return Scenes().Kept().Root().FindChild("InitRemoteAndAds") != nullptr; }
};

TEST_F(RemoteConfig, CopiesEveryValueThatCanBeReadAndKeepsTheRest) {
    // The texts cover an empty answer, a fraction, a word, a number out of range and good values;
    // isShowMiniNitro is left out on purpose. A field that can't be read must stay as Authored()
    // gives it, without holding up the others.
    sdk.remote.server = {
        {"my_mediation", ""},
        {"ads_config", R"({"StructAds":{}})"},
        {"banner_type", "2.7"},
        {"banner_collab", "-1.5"},
        {"value_impress_ads", "many"},
        {"value_super_impression_ads", "7"},
        {"isShowMasterPass", "1e12"},
        {"isShowAdsWhenDie", "1"},
        {"countMapChangeEnvironment", "4"},
        {"ConfigTesting", ""},
    };
    Launch();
    const RemoteValues authored = RemoteValues::Authored();
    EXPECT_EQ(Values().my_mediation, authored.my_mediation) << "an empty text keeps the field";
    EXPECT_EQ(Values().ads_config, R"({"StructAds":{}})");
    EXPECT_EQ(Values().banner_type, 2) << "cut towards zero";
    EXPECT_EQ(Values().banner_collab, -1);
    EXPECT_EQ(Values().value_impress_ads, authored.value_impress_ads) << "no number";
    EXPECT_EQ(Values().value_super_impression_ads, 7) << "a bad value spoils no other";
    EXPECT_EQ(Values().isShowMasterPass, authored.isShowMasterPass) << "too large for the field";
    EXPECT_EQ(Values().isShowAdsWhenDie, 1);
    EXPECT_EQ(Values().isShowMiniNitro, authored.isShowMiniNitro) << "a key the server does not define";
    EXPECT_EQ(Values().countMapChangeEnvironment, 4);
    EXPECT_EQ(Values().configTesting, authored.configTesting);
}

TEST_F(RemoteConfig, WithoutTheServiceTheGameStartsOnItsOwnValuesAndAds) {
    // The first pass fails at the availability check and never reaches a fetch; the second passes
    // the check and fails at the fetch.
    for (const bool isAvailable : {false, true}) {
        Renew();
        // The opposite of the game's own 1, so that a value taken in spite of the failure would
        // show.
        sdk.remote.server["isShowMiniNitro"] = "0";
        Boot();
        ASSERT_TRUE(RunUntil([this] { return sdk.remote.IsAsked(); }));
        sdk.remote.AnswerChecks(isAvailable);
        if (isAvailable) sdk.remote.AnswerFetches(false);
        EXPECT_TRUE(Mirror().IsInit()) << "a failure counts as ready at once";
        EXPECT_FALSE(Mirror().IsFetching());
        ASSERT_TRUE(RunUntil([] { return Scenes().Find(SceneName::Game) && !Ui().Find("SPLManager"); }));

        EXPECT_EQ(Values().isShowMiniNitro, 1);
        EXPECT_TRUE(DataUserManager::Instance().isShowMasterPass) << "the whole game is on";
        EXPECT_TRUE(DataUserManager::Instance().isShowMiniNitro);
        EXPECT_TRUE(AdsManager::Instance().StructAds().structAds.contains("gameplay_win"));
        sdk.mediation.FinishInit();
        EXPECT_EQ(sdk.mediation.loads.at(1), (AskedUnit{AdFormat::interstitial, "mediation-interstitial"}));
    }
}

TEST_F(RemoteConfig, AFetchThatNeverSucceededIsStartedAgainWhenTheAppRegainsFocus) {
    sdk.remote.server["my_mediation"] = kMediation;
    // The first fetch fails and the server's texts change after it, so the values below can come
    // only from the second fetch.
    Launch(false);
    sdk.remote.server["my_mediation"] = kOtherMediation;
    sdk.remote.server["LevelUnlock"] = R"({"LevelUnlockQuest": 8})";
    RegainFocus();
    ASSERT_TRUE(sdk.remote.IsAsked());
    sdk.remote.Answer();
    EXPECT_EQ(sdk.remote.fetches, 2);
    EXPECT_EQ(Values().my_mediation, kOtherMediation);
    EXPECT_EQ(Prefs().GetString("data_adsconfig_default"), kOtherMediation) << "the ads take it at once";
    // The server now says 8; 3 is what the profile got at this start.
    EXPECT_EQ(DataUserManager::Instance().levelUnlock.levelUnlockQuest, 3) << "the profile waits for the next start";

    RegainFocus();
    EXPECT_FALSE(sdk.remote.IsAsked()) << "not after a success";
}

TEST_F(RemoteConfig, AfterASuccessRegainingFocusStartsAgainWhatFailedToStart) {
    sdk.remote.server["my_mediation"] = kMediation;
    Launch();
    // With the fetch done, the two failed SDKs are what a regained focus has to repeat, so both
    // counts go from 1 to 2.
    sdk.mediation.FinishInit(false);
    sdk.network.FinishInit(false);
    RegainFocus();
    EXPECT_FALSE(sdk.remote.IsAsked());
    EXPECT_EQ(std::ssize(sdk.mediation.initKeys), 2);
    EXPECT_EQ(sdk.network.inits, 2);
}

TEST_F(RemoteConfig, FocusRegainedDuringTheStartUpFetchStartsARepeatThatSetsUpTheAds) {
    sdk.remote.server["my_mediation"] = kMediation;
    Boot();
    ASSERT_TRUE(RunUntil([this] { return sdk.remote.IsAsked(); }));
    // The check is answered but not the fetch, so the first fetch is still open when the focus
    // returns. The repeat begins with a check of its own; both fetches are then answered together,
    // and the ads must not be set up twice.
    sdk.remote.AnswerChecks(true);
    RegainFocus();
    sdk.remote.AnswerChecks(true);
    sdk.remote.AnswerFetches(true);
    EXPECT_EQ(sdk.remote.fetches, 2);
    ASSERT_TRUE(RunUntil([] { return !Ui().Find("SPLManager"); }));
    EXPECT_EQ(sdk.network.inits, 1) << "the ads are set up once, by the repeat";
    EXPECT_EQ(std::ssize(sdk.mediation.initKeys), 1);
}

TEST_F(RemoteConfig, ASlowFetchHoldsTheLoadingScreenButNotTheGame) {
    sdk.remote.server["my_mediation"] = kMediation;
    Boot();
    // Without an answer the loading scene still gives way to the game, while SPLManager stays with
    // its bar short of 100%. The same text 5 s later shows that the bar stands still and doesn't
    // creep on.
    RunFor(20);
    EXPECT_TRUE(Scenes().Find(SceneName::Game));
    EXPECT_FALSE(Scenes().Find(SceneName::Loading));
    EXPECT_TRUE(IsShown("SPLManager"));
    const std::string bar = TextOf("SPLManager/txtLoading");
    EXPECT_NE(bar, "Loading... 100%");
    RunFor(5);
    EXPECT_EQ(TextOf("SPLManager/txtLoading"), bar);
    EXPECT_TRUE(sdk.mediation.initKeys.empty()) << "no ad SDK starts before the configuration is known";

    sdk.remote.Answer();
    ASSERT_TRUE(RunUntil([] { return !Ui().Find("SPLManager"); }));
    EXPECT_EQ(std::ssize(sdk.mediation.initKeys), 1) << "even though the loading scene has gone";
}

TEST_F(RemoteConfig, TheStartUpDriverWaitsForTheFirstAppOpenAd) {
    LaunchAds(kMediation);
    EXPECT_TRUE(IsStartUpDriverThere());
    EXPECT_FALSE(AdsControl::Instance().IsLoadOpenAdsDone());
    // A failed load counts as done, or a start without an ad would keep the driver waiting.
    sdk.mediation.FailLoad(AdFormat::appopen);
    EXPECT_TRUE(AdsControl::Instance().IsLoadOpenAdsDone());
    Step(2);
    EXPECT_FALSE(IsStartUpDriverThere());
}

TEST_F(RemoteConfig, NoPaidImpressionIsReportedWhileAFetchRuns) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return sdk.remote.IsAsked(); }));
    // Three amounts tell the calls apart: 0.001 during the first fetch, 0.002 after its failure,
    // and 0.003 during the repeat that the focus starts because that fetch failed. A failed fetch
    // is enough to open reporting; the repeat closes it again.
    FirebaseEvent::LogEventAdsImpresstion(AdRevenueSourceAdjust::admob_sdk, "", "banner", 0.001, "");
    sdk.remote.Answer(false);
    FirebaseEvent::LogEventAdsImpresstion(AdRevenueSourceAdjust::admob_sdk, "", "banner", 0.002, "");
    ASSERT_TRUE(RunUntil([] { return !Ui().Find("SPLManager"); }));
    RegainFocus();
    FirebaseEvent::LogEventAdsImpresstion(AdRevenueSourceAdjust::admob_sdk, "", "banner", 0.003, "");

    ASSERT_EQ(sdk.reports.revenues.size(), 1u);
    EXPECT_EQ(sdk.reports.revenues[0].revenue, 0.002);
    EXPECT_EQ(std::ssize(sdk.reports.Events("ad_impression")), 1);
}

TEST_F(RemoteConfig, TheLoadingScreenReadsThePlacementRulesTwiceAndEndsWithAnAppOpenAd) {
    sdk.remote.server["my_mediation"] = kMediation;
    // The server's rules leave out gameplay_win, which the game's own contain, so that key tells
    // which set is in force. It is still there after the answer and gone once the loading screen
    // has ended, when the second reading has taken place.
    sdk.remote.server["ads_config"] = R"({"StructAds":{"openAds":{"IsShow":true}}})";
    Boot();
    ASSERT_TRUE(RunUntil([] { return Ui().Find("SPLManager"); }));
    Step();
    EXPECT_TRUE(AdsManager::Instance().StructAds().structAds.contains("gameplay_win")) << "the game's own rules first";
    sdk.remote.Answer();
    ASSERT_TRUE(RunUntil([this] { return !sdk.mediation.initKeys.empty(); }));
    sdk.mediation.FinishInit();
    sdk.mediation.Fill(AdFormat::appopen, 0.003);
    ASSERT_TRUE(Ui().Find("SPLManager"));
    EXPECT_TRUE(AdsManager::Instance().StructAds().structAds.contains("gameplay_win"));

    ASSERT_TRUE(RunUntil([this] { return sdk.mediation.ShowsOf(AdFormat::appopen) > 0; }));
    EXPECT_FALSE(Ui().Find("SPLManager")) << "the ad comes once the loading screen has faded";
    EXPECT_FALSE(AdsManager::Instance().StructAds().structAds.contains("gameplay_win"));
    const std::vector<std::string> events = sdk.reports.EventNames();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2], "Action_Screen");
    EXPECT_EQ(events.back(), "Tracking_Session");
}

TEST_F(RemoteConfig, NoValueHoweverBadStopsTheStart) {
    // Valid JSON, 5000 arrays deep, to try how a reader copes with nesting.
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    const std::string huge =
        R"({"StructAds":{"gameplay_win":{"IsShow":true}},"x":")" + std::string(2 << 20, 'x') + "\"}";
    const std::string values[] = {
        "",
        "null",
        "[",
        "1e999",
        "-99999999999999999999",
        R"("text")",
        "[1, 2, 3]",
        R"({"TypeMediation": "one", "IdFA": 5, "ListIDAddValueFA": {"Id": 1}, "StructAds": [], "IsShow": "yes",
            "LevelUnlockQuest": 1e40, "TimeDelayLoad": -1e30, "ConfigBanner": {"LevelUnlock": null}})",
        deep,
        huge,
    };
    for (const std::string& value : values) {
        Renew();
        // One value goes to fifteen keys at once, so numbers and objects alike meet texts of the
        // wrong kind. Both SDKs then finish their start and ads are called for, since a bad value
        // may do harm only when it is used.
        for (const char* key : {"my_mediation", "ads_config", "countMapChangeEnvironment", "ads_config_native",
                                "banner_collab", "value_super_impression_ads", "value_impress_ads", "banner_type",
                                "ConfigLuckyMachine", "isShowMasterPass", "isShowAdsWhenDie", "ConfigEventLuckyMachine",
                                "isShowMiniNitro", "ConfigTesting", "LevelUnlock"}) {
            sdk.remote.server[key] = value;
        }
        Launch();
        sdk.mediation.FinishInit();
        sdk.network.FinishInit();
        RunFor(1);
        AdsManager::Instance().ShowForceAds(AddButton::gameplay_win);
        AdsManager::Instance().ShowBanner();
        EXPECT_TRUE(Scenes().Find(SceneName::Game)) << value.substr(0, 40);
    }
}

} // namespace
} // namespace ribbon
