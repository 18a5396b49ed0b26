/*
 * Runs the whole game on local platform services, which take their settings from files in a
 * temporary data folder and write their reports there. A test writes its settings files, launches,
 * plays, and then reads the screen or the files back. The settings must be in place before the
 * launch they are meant for. The folder outlives each app, so what one launch leaves there is
 * found by the next within the same test.
 */
#include <filesystem>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/data/DataLevelManager.h"
#include "game/services/AdsManager.h"
#include "game/services/Offers.h"
#include "game/services/RemoteConfigController.h"
#include "game/services/ads/AdsControl.h"
#include "platform/local/DataFile.h"
#include "platform/local/LocalBanner.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

/// Lets app-open ads come to any player, so that one comes at the end of loading.
constexpr const char* kOpenAdsForAll = R"({"ads_config": {"StructAds": {"openAds": {"IsShow": true}}}})";

/// The game on the local services, with a data folder of its own.
class LocalServices : public FrameTest {
protected:
    // Ends the app while the folder it was given still exists.
    ~LocalServices() override { app.reset(); }

    void Boot() {
        // A running app is ended before the next one is set up, so a test may boot several times
        // over the same folder.
        app.reset();
        EngineSettings settings = Settings();
        settings.dataFolder = folder.Path();
        app.emplace(settings);
    }

    /// Runs until the loading screen has gone.
    void Launch() {
        Boot();
        // Both conditions count, as the Game scene may exist while the loading screen still covers
        // it. A failed assertion here leaves only this helper, and the test goes on.
        ASSERT_TRUE(RunUntil([] { return Scenes().Find(SceneName::Game) && !Ui().Find("SPLManager"); }, 60));
    }

    std::vector<std::string> Lines(const std::string& file) const {
        std::vector<std::string> lines;
        std::istringstream text(folder.Read(file));
        // A newline at the end of the file adds no empty line, so the last element is the last
        // line written.
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }

    bool HasLine(const std::string& file, std::string_view line) const {
        const std::vector<std::string> lines = Lines(file);
        // Compares whole lines exactly, so the order of the keys and the spacing in the JSON
        // matter.
        return std::ranges::find(lines, line) != lines.end();
    }

    TemporaryFolder folder;
    std::optional<App> app;
};

TEST_F(LocalServices, AFullScreenAdHoldsTheGameUntilItIsClosedAndIsPaidFor) {
    folder.Write("remote-config.json", kOpenAdsForAll);
    Launch();
    ASSERT_TRUE(IsShown("LocalAd")) << "the app-open ad after loading";
    EXPECT_EQ(TextOf("LocalAd/txtFormat"), "APP-OPEN AD");
    EXPECT_FALSE(IsShown("LocalAd/reward"));
    // Game time is noted under the ad and must be the very same number after 2 seconds of frames.
    const double gameTime = Clock().Now();
    RunFor(2);
    EXPECT_EQ(Clock().Now(), gameTime) << "game time stands still under the ad";
    EXPECT_TRUE(Clock().IsHeld());

    Tap("LocalAd/btnClose");
    Step();
    EXPECT_FALSE(IsShown("LocalAd"));
    EXPECT_FALSE(Clock().IsHeld());
    EXPECT_FALSE(IsShown("AdOverlay"));
    EXPECT_TRUE(HasLine("attribution.jsonl",
                        R"({"source":"applovin_max_sdk","revenue":0.003,"currency":"USD","placement":"appopen"})"));
    // Only the start of the line is compared, which leaves its parameters open.
    EXPECT_THAT(folder.Read("analytics.jsonl"), testing::HasSubstr(R"({"event":"ad_impression","params":{)"));
}

TEST_F(LocalServices, ARewardedAdPaysOnlyAfterThreeSecondsOfWatching) {
    Launch();
    int rewards = 0;
    const auto watch = [&](double seconds) {
        // An ad has to be ready before each showing, the second time as well as the first.
        EXPECT_TRUE(RunUntil([] { return AdsControl::Instance().CheckRW(); }));
        AdsManager::Instance().ShowReward(AdsManager::Instance(), [&] { ++rewards; });
        EXPECT_EQ(TextOf("LocalAd/txtFormat"), "REWARDED AD");
        RunFor(seconds);
        // Read before the tap, as closing takes the ad and its text away.
        const std::string countdown = TextOf("LocalAd/reward/txtReward");
        Tap("LocalAd/btnClose");
        RunFor(0.5);
        return countdown;
    };
    // After 2.9 of 3 seconds, 0.1 is left and is rounded up to 1, so the text never promises the
    // reward in 0.
    EXPECT_EQ(watch(2.9), "Reward in 1");
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(watch(3.1), "Reward earned!");
    EXPECT_EQ(rewards, 1);
}

TEST_F(LocalServices, TheSettingsFileMakesTheAdSdksFailOrComeEmpty) {
    struct Case {
        const char* settings;
        bool hasAds;
    };
    // The mediation decides: when it alone has no ads there are none, while a failing network does
    // no harm. A file that cannot be parsed leaves the services at their defaults, with ads.
    const Case cases[] = {
        {R"({"mediation": {"noFill": true}, "network": {"noFill": true}})", false},
        {R"({"mediation": {"fail": true}, "network": {"fail": true}})", false},
        {R"({"mediation": {"noFill": true}})", false}, // side by side, the network only answers the mediation's ads
        {R"({"network": {"fail": true}})", true},
        {R"({"noFillUnits": ["mediation-interstitial", "network-fa-3", "network-fa-5"]})", false},
        {"{this is no JSON", true},
    };
    for (const Case& test : cases) {
        folder.Write("services.json", test.settings);
        Launch();
        // Gives the ads requested at launch time to arrive or to fail.
        RunFor(1);
        EXPECT_EQ(AdsControl::Instance().CheckFA(), test.hasAds) << test.settings;
    }
}

TEST_F(LocalServices, ASlowRemoteConfigurationHoldsTheEndOfLoading) {
    folder.Write("services.json", R"({"remoteConfig": {"delay": 12}})");
    // Boot and not Launch, which would itself wait for the loading screen to go.
    Boot();
    RunFor(10);
    EXPECT_TRUE(IsShown("SPLManager"));
    // The answer is due at 12 seconds: at 10 the loading screen must still stand, and by 15 it
    // must be gone.
    EXPECT_TRUE(RunUntil([] { return !Ui().Find("SPLManager"); }, 5));
}

TEST_F(LocalServices, TheRemoteFileServesOneValueAMemberAndObjectsAsTheirText) {
    folder.Write("remote-config.json", R"({
        "ads_config": {"StructAds": {"gameplay_win": {"IsShow": true}}},
        "banner_type": 2.7,
        "isShowMiniNitro": null,
        "LevelUnlock": "{\"LevelUnlockQuest\": 5}"
    })");
    Launch();
    // Used for this launch only; the loop below boots new apps and asks for the instance afresh.
    const RemoteValues& values = RemoteConfigController::Instance().values;
    // An object arrives as compact text, without the spaces of the file.
    EXPECT_EQ(values.ads_config, R"({"StructAds":{"gameplay_win":{"IsShow":true}}})");
    // The fraction is cut off, not rounded: 2.7 gives 2.
    EXPECT_EQ(values.banner_type, 2);
    EXPECT_EQ(values.isShowMiniNitro, 1) << "null defines nothing";
    // A string arrives unescaped but otherwise untouched, so its inner space stays.
    EXPECT_EQ(values.levelUnlock, R"({"LevelUnlockQuest": 5})");

    // A list, broken text and an empty file all count as nothing fetched, and the game's built-in
    // ad settings stay in force.
    for (const char* file : {"[1, 2]", "{broken", ""}) {
        folder.Write("remote-config.json", file);
        Launch();
        EXPECT_FALSE(RemoteConfigController::Instance().IsFetch()) << file;
        EXPECT_TRUE(AdsManager::Instance().StructAds().structAds.contains("mainmenu_Shop_off")) << "the game's own";
    }
}

TEST_F(LocalServices, ReportsAreLinesOfJsonInTheDataFolder) {
    Launch();
    EXPECT_TRUE(HasLine("analytics.jsonl", R"({"event":"Action_Screen","params":{"Action":0}})"));
    EXPECT_TRUE(HasLine("analytics.jsonl", R"({"property":"daily_active","value":"0"})"));
    EXPECT_TRUE(HasLine("analytics.jsonl", R"({"event":"Tracking_Session","params":{"Day":"0","Count":"1"}})"));

    // The reminders are looked for only after some seconds of play, not straight after loading.
    RunFor(3);
    const Json schedule = Json::TryParse(folder.Read("notifications.json"));
    ASSERT_TRUE(schedule.IsArray());
    const std::vector<Json> reminders = schedule.Items();
    // Stops the test here if the number is wrong, before the first entry is read.
    ASSERT_EQ(reminders.size(), 28u) << "started at noon";
    EXPECT_EQ(reminders[0]["id"].ReadText(), "d0");
    // The game starts at noon, so the first reminder still falls on the same day, at 20:00.
    EXPECT_EQ(reminders[0]["time"].ReadText(), "2030-01-15T20:00:00");
    EXPECT_FALSE(reminders[0]["title"].ReadText().empty());
    EXPECT_FALSE(reminders[0]["text"].ReadText().empty());
}

TEST_F(LocalServices, ALogOutgrowingItsCapLosesItsOlderHalf) {
    Launch();
    // A bare name is placed in the running app's data folder, so the log is made after the launch.
    platform::DataFile log("test.jsonl");
    const std::string line(1000, 'x');
    // Each pass adds 1001 bytes, the line and its newline, until the total is at least 10,000 past
    // the cap, so a cut must have happened on the way.
    for (uintmax_t written = 0; written < platform::DataFile::kLongestLog + 10'000; written += line.size() + 1) {
        log.AppendLine(line);
    }
    log.AppendLine("newest");
    const uintmax_t size = std::filesystem::file_size(folder.Path() + "/test.jsonl");
    EXPECT_LT(size, platform::DataFile::kLongestLog);
    // The cut keeps about half of the cap; the 2000 bytes of slack make room for about two lines
    // lost by cutting at a line's start.
    EXPECT_GT(size, platform::DataFile::kLongestLog / 2 - 2000);
    EXPECT_EQ(Lines("test.jsonl").back(), "newest");
    EXPECT_EQ(Lines("test.jsonl").front(), line) << "whole lines only";
}

TEST_F(LocalServices, ALogThatCannotBeWrittenLeavesTheGameAlone) {
    // A folder bearing the file's name makes opening it for writing fail, without touching
    // permissions.
    std::filesystem::create_directories(folder.Path() + "/analytics.jsonl");
    std::filesystem::create_directories(folder.Path() + "/notifications.json");
    Launch();
    RunFor(3);
    EXPECT_TRUE(Scenes().Find(SceneName::Game));
}

TEST_F(LocalServices, AnOfferIsTakenOrDeclinedAndOneAtATime) {
    Launch();
    std::vector<std::string> answers;
    const Object owner;
    AskOffer(
        owner, {"A gift", "Take it", ""}, [&] { answers.push_back("taken"); }, [&] { answers.push_back("no"); });
    AskOffer(
        owner, {"Another", "Meanwhile", ""}, [&] { answers.push_back("taken 2"); }, [&] { answers.push_back("no 2"); });
    // The second offer is declined without being shown, while the first stays on the screen
    // unanswered.
    Step(2);
    EXPECT_EQ(answers, std::vector<std::string>{"no 2"}) << "an offer made while another is asked is declined";
    EXPECT_EQ(TextOf("LocalOffer/txtTitle"), "A gift");
    Tap("LocalOffer/btnTake");
    // The tap has answered the first offer, so this one is asked and not turned away.
    AskOffer(
        owner, {"A third", "", ""}, [&] { answers.push_back("taken 3"); }, [&] { answers.push_back("no 3"); });
    Step();
    Tap("LocalOffer/btnDecline");
    EXPECT_EQ(answers, (std::vector<std::string>{"no 2", "taken", "no 3"}));
}

TEST_F(LocalServices, ABannerShowsWhenItIsBothLoadedAndWantedAndTheGameKeepsClearOfIt) {
    folder.Write("remote-config.json", R"({"ads_config": {"ConfigBanner": {"LevelUnlock": 0}}})");
    Launch();
    // The banner has not been asked for yet, so no room is kept for it.
    EXPECT_EQ(Ui().BottomInset(), 0);
    AdsManager::Instance().ShowBanner();
    // Waits because the banner may be wanted before it has loaded.
    ASSERT_TRUE(RunUntil([] { return IsShown("LocalBanner"); }, 2));
    EXPECT_EQ(Ui().BottomInset(), platform::LocalBanner::kHeight);
    AdsManager::Instance().HiddenBanner();
    // Hiding works within the call: the banner and the room kept for it are gone before another
    // frame runs.
    EXPECT_FALSE(IsShown("LocalBanner"));
    EXPECT_EQ(Ui().BottomInset(), 0);
}

} // namespace
} // namespace ribbon
