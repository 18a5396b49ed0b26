// Home's arrival chain with several popups due at once: each arrival opens the first that is due in the chain's
// order, its closing brings the next, and the last leaves home alone on screen, taking taps.

#include <fmt/format.h>

#include <functional>

#include "game/data/DataLevelManager.h"
#include "game/data/DataUserManager.h"
#include "game/features/dailyreward/UIDailyReward.h"
#include "game/features/luckymachine/DataLuckyMachine.h"
#include "game/features/luckymachine/UIPopupLuckyMachine.h"
#include "game/features/masterpass/DataMasterPass.h"
#include "game/features/masterpass/PopupMasterPassReceive.h"
#include "game/features/masterpass/UIMasterPass.h"
#include "game/features/missions/UIMission.h"
#include "game/features/offers/UIStarterPack.h"
#include "game/features/quests/UIDailyQuest.h"
#include "game/features/specialdeals/DataSpecialDealManager.h"
#include "game/features/specialdeals/SpecialDealDailyUI.h"
#include "game/features/tutorials/UITutorial.h"
#include "game/home/HomeFixture.h"
#include "game/ui/UIRate.h"

namespace ribbon {
namespace {

/// The campaign opened up to its ninth stage, the third of its second map, from which the rating prompt follows the
/// race count.
constexpr const char* kNinthStage = R"({"OpenedMapId": 1, "CurrentMapType": 1,
    "Data": {"Green_Track": {"CurrentMapIndex": 2, "OpenedMapIndex": 2}}})";

/// The stored form of a season that ran through December 2029 and ended on tier 3 with its first reward taken.
constexpr const char* kEndedSeason = R"({"StartDate": 640263744000000000, "EndDate": 640289664000000000,
    "IsCycleActive": false, "CurrentLevel": 3, "ListItemFreeRewarded": [1]})";

/// The special deals as a new player finds them, but with the first one's popup shown at `shown`.
std::string DealShownAt(DateTime shown) {
    return fmt::format(R"({{"DicDealPurchased": {{"deal1": 0, "deal2": 0}}, "LastDate": {}, "CurrentDeal": "deal1",
        "LastPurchaseTime": {}, "LastShowTime": {}}})",
                       DateTime(2030, 1, 15).Ticks(), DateTime(2030, 1, 15).Ticks(), shown.Ticks());
}

/// One popup of the chain: how to tell that it is showing, and the button that closes it.
struct Popup {
    const char* name;
    std::function<bool()> isShowing;
    const char* close;
};

const Popup kDaily{"login reward", [] { return Hub().IsShowing<UIDailyReward>(); }, "UIDailyReward/btnClaim"};
const Popup kPass{"pass after a tier", [] { return Hub().IsShowing<UIMasterPass>(); }, "UIMasterPass/btnBack"};
const Popup kSeasonRewards{"ended season's rewards", [] { return Hub().IsShowing<PopupMasterPassReceive>(); },
                           "PopupMasterPassReceive/btnClose"};
const Popup kRate{"rating prompt", [] { return Hub().IsShowing<UIRate>(); }, "UIRate/btnNoThanks"};
const Popup kDeal{"special deal", [] { return Hub().IsShowing<SpecialDeal1UI>(); }, "SpecialDeal1UI/btnClose"};
const Popup kLucky{"lucky event", [] { return Hub().IsShowing<UIPopupLuckyMachine>(); }, "UIPopupLuckyMachine/btnRace"};
const Popup kPack{"starter pack", [] { return Hub().IsShowing<UIStarterPack>(); }, "UIStarterPack/btnClose"};

class ArrivalChain : public HomeFixture {
protected:
    void SetUp() override {}

    /// Launches afresh on a new day at the level of every feature of the chain, with no ads between screens.
    void LaunchWith(const PreferenceStore::Values& values) {
        stored.clear();
        stored["FirstOpen"] = int64_t{1};
        stored["no_ads"] = int64_t{1};
        stored["Level"] = int64_t{12};
        stored["DataMapSave"] = R"({"Data": {"City_Building": {"CurrentMapIndex": 3, "OpenedMapIndex": 3}}})";
        // The special deal's popup was seen a moment ago, unless a case says otherwise.
        stored["data_special_deal"] = DealShownAt(DateTime(2030, 1, 15, 11, 59));
        for (const auto& [key, value] : values) stored[key] = value;
        SetNow(DateTime(2030, 1, 15, 12));
        Launch();
    }

    /// Expects exactly `expected` of `all` to open next, and closes it.
    void ExpectNextAndClose(const Popup& expected, const std::vector<const Popup*>& all) {
        ASSERT_TRUE(RunUntil(expected.isShowing)) << expected.name << " did not open";
        for (const Popup* other : all) {
            if (other != &expected) {
                EXPECT_FALSE(other->isShowing()) << other->name << " is open with " << expected.name;
            }
        }
        WaitForTaps(expected.close);
        DoubleTap(expected.close);
        ASSERT_TRUE(RunUntil([&] { return !expected.isShowing(); })) << expected.name << " did not close";
    }

    /// Home alone on screen, taking taps, and nothing of the chain left open.
    void ExpectHomeAlone(const std::vector<const Popup*>& all) {
        ASSERT_TRUE(RunUntil([] { return Home().IsOpen() && !Hub().IsMasked(); }));
        RunFor(2);
        for (const Popup* popup : all) EXPECT_FALSE(popup->isShowing()) << popup->name << " is still open";
        EXPECT_TRUE(Home().IsOpen());
        EXPECT_FALSE(Hub().IsMasked());
        WaitForTaps("HomeUI/btnPlay");
    }
};

// Each arrival, and each closing that runs the chain again, opens the first popup due and no other. A closing that
// brings home back while the popup still plays its exit leaves the later steps to the next arrival; either way the
// last closing leaves home alone and taking taps.
TEST_F(ArrivalChain, EachArrivalOpensTheFirstPopupDueAndEachClosingLeavesHomeAlone) {
    struct Case {
        const char* name;
        PreferenceStore::Values seeds;
        bool isTierReached;    ///< the last race reached a tier of the pass
        int countGamePlayRate; ///< races toward the rating prompt, which comes at 3 from the ninth stage on
        std::vector<const Popup*> order;
    };
    const std::string kDealDue = DealShownAt(DateTime(2030, 1, 15, 11, 55, 29));
    const Case cases[] = {
        {"a tier reached", {}, true, 3, {&kDaily, &kPass, &kLucky}},
        {"a season ended", {{"DataMasterPass", kEndedSeason}}, false, 3, {&kDaily, &kSeasonRewards, &kLucky}},
        {"a tier reached, the rating due", {{"DataMapSave", kNinthStage}}, true, 3, {&kDaily, &kPass, &kRate, &kLucky}},
        {"a season ended, the rating due",
         {{"DataMapSave", kNinthStage}, {"DataMasterPass", kEndedSeason}},
         false,
         3,
         {&kDaily, &kRate, &kSeasonRewards, &kLucky}},
        {"the rating not yet due", {{"DataMapSave", kNinthStage}}, true, 2, {&kDaily, &kPass, &kLucky}},
        // A later run of the game offers the starter pack once, when nothing else is open.
        {"a later run's starter pack", {{"FirstSessionGame", int64_t{1}}}, true, 3, {&kDaily, &kPass, &kLucky, &kPack}},
        // The deal holds back what follows it while its popup is open, and comes again only minutes later.
        {"a tier reached, the deal due",
         {{"data_special_deal", kDealDue}},
         true,
         3,
         {&kDaily, &kPass, &kDeal, &kLucky}},
        {"a season ended, the rating and the deal due",
         {{"DataMapSave", kNinthStage}, {"DataMasterPass", kEndedSeason}, {"data_special_deal", kDealDue}},
         false,
         3,
         {&kDaily, &kRate, &kDeal, &kSeasonRewards, &kLucky}},
    };
    const std::vector<const Popup*> all{&kDaily, &kPass, &kRate, &kDeal, &kSeasonRewards, &kLucky, &kPack};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchWith(c.seeds);
        ASSERT_TRUE(RunUntil(kDaily.isShowing));
        // Two races of this run have made the lucky event due.
        DataLuckyMachine::Instance().countGamePlay = 2;
        DataMasterPass::Instance().isNextLevelEndGame = c.isTierReached;
        DataUserManager::Instance().countGamePlayRate = c.countGamePlayRate;
        for (const Popup* popup : c.order) {
            RunFor(1);
            if (!popup->isShowing()) {
                // Nothing came after the last closing: home is alone, and the next arrival brings what waits.
                ExpectHomeAlone(all);
                Home().Appear();
            }
            ExpectNextAndClose(*popup, all);
        }
        ExpectHomeAlone(all);
        Home().Appear();
        ExpectHomeAlone(all);
        Quit();
    }
}

// Each feature's hint shows once, on an arrival that opens no other popup, in the order in which the features open:
// passed over, or pressed, which leads into the feature; after the last, arrivals show none.
TEST_F(ArrivalChain, EachHintShowsOnceOnAnArrivalThatOpensNothingElse) {
    LaunchWith({{"DoneTutorial", R"("false")"},
                {"DoneTutorialDailyQuest", R"("false")"},
                {"DoneTutorialMasterPass", R"("false")"}});
    const auto isHintShowing = [] { return Hub().IsShowing<UITutorial>(); };
    ASSERT_TRUE(RunUntil(kDaily.isShowing));
    EXPECT_FALSE(isHintShowing());
    ExpectNextAndClose(kDaily, {});
    // The arrival of its closing finds it still on its way out, and leaves the hint to the next.
    RunFor(1);
    EXPECT_FALSE(isHintShowing());

    Home().Appear();
    ASSERT_TRUE(RunUntil([] { return IsShown("UITutorial/objDailyQuest/btnNextFeatureDailyQuest"); }));
    EXPECT_FALSE(IsShown("UITutorial/objMasterPass"));
    WaitForTaps("UITutorial/objDailyQuest/btnNextFeatureDailyQuest");
    Tap("UITutorial/objDailyQuest/btnNextFeatureDailyQuest");
    ASSERT_TRUE(RunUntil([&] { return !isHintShowing(); }));
    EXPECT_EQ(Prefs().GetString("DoneTutorialDailyQuest"), R"("true")");
    EXPECT_FALSE(Hub().IsShowing<UIDailyQuest>());

    Home().Appear();
    ASSERT_TRUE(RunUntil([] { return IsShown("UITutorial/objMasterPass/btnMasterPass"); }));
    EXPECT_EQ(TextOf("UITutorial/objMasterPass/txtSeason"), "01");
    Tap("UITutorial/objMasterPass/btnMasterPass");
    ASSERT_TRUE(RunUntil(kPass.isShowing));
    EXPECT_EQ(Prefs().GetString("DoneTutorialMasterPass"), R"("true")");
    ExpectNextAndClose(kPass, {});

    ASSERT_TRUE(RunUntil([] { return IsShown("UITutorial/btnMission"); }));
    Tap("UITutorial/btnMission");
    ASSERT_TRUE(RunUntil([] { return Hub().IsShowing<UIMission>(); }));
    EXPECT_EQ(Prefs().GetString("DoneTutorial"), R"("true")");
    WaitForTaps("UIMission/btnBack");
    Tap("UIMission/btnBack");

    Home().Appear();
    RunFor(2);
    EXPECT_FALSE(isHintShowing());
    WaitForTaps("HomeUI/btnPlay");
}

// The first run's starter pack, due when a race has brought the player to its level, comes over the pass that the
// race's tier opened; closing the pack and then the pass leaves home alone, and the pack never comes again.
TEST_F(ArrivalChain, TheFirstRunsStarterPackComesOverThePassAndOnlyOnce) {
    const std::vector<const Popup*> all{&kDaily, &kPass, &kRate, &kSeasonRewards, &kLucky, &kPack};
    LaunchWith({{"Level", int64_t{6}},
                {"data_daily_reward_new2", fmt::format(R"({{"FirstTime": {0}, "LastTime": {0}, "IsCollect": true}})",
                                                       DateTime(2030, 1, 15, 12).Ticks())}});
    ExpectHomeAlone(all);
    // Back from a race that reached the pass's tier and the pack's level.
    DataLevelManager::Instance().level = LevelUnlock{}.levelUnlockStaterPack;
    DataMasterPass::Instance().isNextLevelEndGame = true;
    Home().Appear();
    ASSERT_TRUE(RunUntil([] { return kPack.isShowing() && kPass.isShowing(); }));
    EXPECT_FALSE(Ui().Accepts(*Ui().Find(kPass.close))) << "the pack lies over the pass";
    for (const Popup* popup : {&kPack, &kPass}) {
        WaitForTaps(popup->close);
        DoubleTap(popup->close);
        ASSERT_TRUE(RunUntil([&] { return !popup->isShowing(); })) << popup->name;
    }
    ExpectHomeAlone(all);
    Home().Appear();
    ExpectHomeAlone(all);
}

} // namespace
} // namespace ribbon
