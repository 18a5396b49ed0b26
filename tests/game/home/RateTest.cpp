// The rating prompt in home's arrival chain: when it comes, what its two answers do, and that it never comes again
// once the player has rated.

#include <fmt/format.h>

#include "engine/data/PreferenceStore.h"
#include "game/data/DataUserManager.h"
#include "game/home/HomeFixture.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIRate.h"

namespace ribbon {
namespace {

constexpr int kStagesPerMap = 6;
/// The stored names of the campaign's first two maps.
constexpr const char* kMapNames[] = {"City_Building", "Green_Track"};

bool IsRateShowing() {
    return Hub().IsShowing<UIRate>();
}

class Rate : public HomeFixture {
protected:
    void SetUp() override {}

    /// Launches on a player below the login reward's level, so that the prompt is the only popup of the chain, with
    /// the campaign opened up to `stage`, counted from 1 across the maps.
    void LaunchAt(int stage, bool hasRated = false) {
        stored.clear();
        stored["FirstOpen"] = int64_t{1};
        stored["no_ads"] = int64_t{1};
        stored["Level"] = int64_t{4};
        const int map = (stage - 1) / kStagesPerMap;
        stored["DataMapSave"] = fmt::format(R"({{"OpenedMapId": {0}, "CurrentMapType": {0},
            "Data": {{"{1}": {{"CurrentMapIndex": {2}, "OpenedMapIndex": {2}}}}}}})",
                                            map, kMapNames[map], (stage - 1) % kStagesPerMap);
        if (hasRated) stored[DataUserManager::HAS_RATED] = int64_t{1};
        Launch();
        ASSERT_TRUE(RunUntil([] { return Home().IsOpen(); }));
        RunFor(1.5);
    }

    /// Comes back to home as from a race.
    void ArriveAgain() {
        Home().Appear();
        RunFor(1.5);
    }

    void CloseWith(const char* button) {
        WaitForTaps(button);
        DoubleTap(button);
        ASSERT_TRUE(RunUntil([] { return !IsRateShowing(); }));
    }
};

// The prompt comes at stage 6 to a player who took the first gift car for an ad, at stage 8 on any arrival but the
// first of a launch, and above stage 8 when the race count has come round to 3; never once rated, and never twice
// between two races.
TEST_F(Rate, ItComesAtItsStagesAndRaceCountUntilThePlayerRates) {
    struct Case {
        const char* name;
        int stage;
        bool isFirstArrival;
        bool isReceiveCarAds;
        int countGamePlayRate;
        bool hasRated;
        bool isShownSinceRace;
        bool expected;
    };
    const Case cases[] = {
        {"stage 5, gift car for an ad", 5, false, true, 3, false, false, false},
        {"stage 6, gift car for an ad", 6, false, true, 0, false, false, true},
        {"stage 6, gift car for an ad, first arrival", 6, true, true, 0, false, false, true},
        {"stage 6 without the ad's gift car", 6, false, false, 3, false, false, false},
        {"stage 6, rated", 6, false, true, 0, true, false, false},
        {"stage 7", 7, false, true, 3, false, false, false},
        {"stage 8, first arrival", 8, true, false, 0, false, false, false},
        {"stage 8 after a race", 8, false, false, 0, false, false, true},
        {"stage 8, rated", 8, false, false, 0, true, false, false},
        {"stage 8, shown since the last race", 8, false, false, 0, false, true, false},
        {"stage 9, third race", 9, false, false, 3, false, false, true},
        {"stage 9, second race", 9, false, true, 2, false, false, false},
        {"stage 9, fourth race", 9, false, true, 0, false, false, false},
        {"stage 11, third race, rated", 11, false, false, 3, true, false, false},
        {"stage 11, third race, shown since the last race", 11, false, false, 3, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchAt(c.stage, c.hasRated);
        if (!c.isFirstArrival) {
            ASSERT_FALSE(IsRateShowing()) << "no prompt before the flags of the run are set";
            DataUserManager& user = DataUserManager::Instance();
            user.isReceiveCarAds = c.isReceiveCarAds;
            user.countGamePlayRate = c.countGamePlayRate;
            user.isShowRate = c.isShownSinceRace;
            ArriveAgain();
        } else if (c.isReceiveCarAds) {
            // The flag of the run is set before the launch's arrival runs its chain.
            DataUserManager::Instance().isReceiveCarAds = true;
            Home().SetUpUI(false);
            RunFor(1);
        }
        EXPECT_EQ(IsRateShowing(), c.expected);
        Quit();
    }
}

// Rating stores the answer for good and opens the store's review; either answer closes the prompt, which stays away
// until a race has ended, and after a refusal comes again with the next turn of the race count.
TEST_F(Rate, RatingIsKeptAndAsksForTheReviewWhileARefusalOnlyWaitsForTheNextTurn) {
    LaunchAt(9);
    DataUserManager& user = DataUserManager::Instance();
    user.countGamePlayRate = 3;
    ArriveAgain();
    ASSERT_TRUE(IsRateShowing());
    EXPECT_TRUE(user.isShowRate);

    CloseWith("UIRate/btnNoThanks");
    EXPECT_EQ(Prefs().GetInt(DataUserManager::HAS_RATED), 0);
    EXPECT_FALSE(IsShown("LocalReview")) << "a refusal asks for no review";
    ArriveAgain();
    EXPECT_FALSE(IsRateShowing()) << "back on home with no race between";

    // A race ends; below the level that counts races the count stands, and the prompt comes again on arrival.
    Hub().AddCountPlayForRate();
    EXPECT_FALSE(user.isShowRate);
    ArriveAgain();
    ASSERT_TRUE(IsRateShowing());

    CloseWith("UIRate/btnRate");
    EXPECT_EQ(Prefs().GetInt(DataUserManager::HAS_RATED), 1);
    ASSERT_TRUE(RunUntil([] { return IsShown("LocalReview"); })) << "the store's review was not asked for";
    Tap("LocalReview/btnClose");
    ASSERT_TRUE(RunUntil([] { return !IsShown("LocalReview"); }));

    Hub().AddCountPlayForRate();
    user.countGamePlayRate = 3;
    ArriveAgain();
    EXPECT_FALSE(IsRateShowing()) << "once rated, never again";
    Quit();
    EXPECT_EQ(stored[DataUserManager::HAS_RATED], PreferenceStore::Value{int64_t{1}}) << "the answer is stored";
}

} // namespace
} // namespace ribbon
