// The season pass as home offers it: its button and badge, the pass that opens after a tier, the ended season's
// rewards handed out before the next season begins, and the screen's rows and prices as the clock and the bar stand.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <ranges>

#include "engine/data/PreferenceStore.h"
#include "game/core/UIName.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/CarSkinDatabaseManager.h"
#include "game/data/DataUserManager.h"
#include "game/features/dailyreward/UIDailyReward.h"
#include "game/features/masterpass/DataMasterPass.h"
#include "game/features/masterpass/PopupMasterPassReceive.h"
#include "game/features/masterpass/PopupNextLevel.h"
#include "game/features/masterpass/UIMasterPass.h"
#include "game/home/HomeFixture.h"
#include "game/home/garage/UIUnlockCar.h"

namespace ribbon {
namespace {

constexpr const char* kPassButton = "HomeUI/icMasterPass/btnPopupMasterPass";
constexpr const char* kBadge = "HomeUI/icMasterPass/btnPopupMasterPass/notiMasterPass";
constexpr const char* kCollect = "PopupMasterPassReceive/btnClose";

/// The stored form of a season that ran through December 2029 and has ended.
constexpr const char* kDecemberSeason =
    R"({{"StartDate": 640263744000000000, "EndDate": 640289664000000000, "IsCycleActive": false, "CurrentLevel": {},
         "ListItemFreeRewarded": {}}})";

std::string RowPath(int tier) {
    return fmt::format("UIMasterPass/contentMasterPass/itemMasterPass[{}]", DataMasterPass::countItem - tier);
}

class MasterPassHome : public HomeFixture {
protected:
    void SetUp() override {
        stored[UIName::kFirstOpenKey] = int64_t{1};
        // Without the ads that a player of this level meets at each start.
        stored["no_ads"] = int64_t{1};
        stored["data_special_deal"] = kDealsBought;
        stored["Level"] = int64_t{8};
        stored["DataMapSave"] = R"({"Data": {"City_Building": {"CurrentMapIndex": 3, "OpenedMapIndex": 3}}})";
        Launch();
        Settle();
    }

    /// Takes the login reward that the first arrival of a day opens, and waits until home or what it opened after.
    void Settle() {
        const auto settled = [] { return Home().IsActive() && !Hub().IsMasked(); };
        ASSERT_TRUE(RunUntil([&] { return settled() || Hub().IsShowing<UIDailyReward>(); }));
        if (Hub().IsShowing<UIDailyReward>()) {
            WaitForTaps("UIDailyReward/btnClaim");
            Tap("UIDailyReward/btnClaim");
            ASSERT_TRUE(RunUntil([] { return !Hub().IsShowing<UIDailyReward>(); }));
        }
        ASSERT_TRUE(RunUntil(settled));
        RunFor(1);
    }

    static DataMasterPass& Pass() { return DataMasterPass::Instance(); }
    static DataUser& Wallet() { return DataUserManager::Instance().data; }

    /// Quits, stores those values, and launches again, leaving what home opens open.
    void Relaunch(const std::map<std::string, PreferenceStore::Value>& values = {}) {
        Quit();
        for (const auto& [key, value] : values) stored[key] = value;
        Launch();
        Settle();
    }

    void OpenPass() {
        Tap(kPassButton);
        WaitForTaps("UIMasterPass/btnBack");
    }
};

TEST_F(MasterPassHome, TheButtonComesWithTheLevelOfThePassAndItsBadgeWithAReward) {
    struct Case {
        int level;
        int stage; ///< index of the newest opened stage
        bool isShown;
    };
    for (const Case c : {Case{9, 1, false}, Case{6, 3, false}, Case{7, 3, true}}) {
        Relaunch({{"Level", int64_t{c.level}},
                  {"DataMapSave",
                   fmt::format(R"({{"Data": {{"City_Building": {{"CurrentMapIndex": {0}, "OpenedMapIndex": {0}}}}}}})",
                               c.stage)}});
        EXPECT_EQ(IsShown(kPassButton), c.isShown) << c.level << " " << c.stage;
    }
    EXPECT_FALSE(IsShown(kBadge));
    Relaunch({{"DataMasterPass", R"({"CurrentLevel": 1})"}});
    EXPECT_TRUE(IsShown(kBadge));
    OpenPass();
    Tap(RowPath(1) + "/itemFree/btnClaim");
    Tap("UIMasterPass/btnBack");
    ASSERT_TRUE(RunUntil([] { return Home().IsOpen() && !Hub().IsMasked(); }));
    EXPECT_FALSE(IsShown(kBadge));
}

TEST_F(MasterPassHome, ARaceThatReachesATierOpensThePassOnTheNextArrivalOnly) {
    Pass().isNextLevelEndGame = true;
    Home().Appear();
    EXPECT_TRUE(Hub().IsShowing<UIMasterPass>());
    Tap("UIMasterPass/btnBack");
    ASSERT_TRUE(RunUntil([] { return Home().IsOpen() && !Hub().IsMasked(); }));
    EXPECT_FALSE(Hub().IsShowing<UIMasterPass>());
}

TEST_F(MasterPassHome, AnEndedSeasonsRewardsArePaidOnceBeforeTheNextSeasonBegins) {
    Relaunch({{"DataMasterPass", fmt::format(kDecemberSeason, 3, "[1]")}});
    ASSERT_TRUE(Hub().IsShowing<PopupMasterPassReceive>());
    // The badge's question in the same chain did not start the next season under the popup.
    EXPECT_EQ(Pass().dataUser.season, 1);
    EXPECT_EQ(Pass().dataUser.currentLevel, 3);
    // The free rewards of tiers 2 and 3 wait, and the premium ones of all three, locked.
    EXPECT_TRUE(IsShown("PopupMasterPassReceive/contentFree/itemsFree[1]/imageIcon"));
    EXPECT_FALSE(IsShown("PopupMasterPassReceive/contentFree/itemsFree[2]"));
    EXPECT_TRUE(IsShown("PopupMasterPassReceive/contentPurchase/itemsPurchase[2]/objLock"));
    EXPECT_FALSE(IsShown("PopupMasterPassReceive/contentFree/itemsFree[0]/objLock"));

    // A game that ends with the popup open shows it again.
    Relaunch();
    ASSERT_TRUE(Hub().IsShowing<PopupMasterPassReceive>());
    const DataUser before = Wallet();
    WaitForTaps(kCollect);
    DoubleTap(kCollect);
    ASSERT_TRUE(RunUntil([] { return !Hub().IsShowing<PopupMasterPassReceive>(); }));
    EXPECT_EQ(Wallet().nitro, before.nitro + Pass().dataConfig[1].itemFree.amount);
    EXPECT_EQ(Wallet().expCar, before.expCar + Pass().dataConfig[2].itemFree.amount);
    EXPECT_EQ(Pass().dataUser.season, 2);
    EXPECT_EQ(Pass().dataUser.currentLevel, 0);
    EXPECT_EQ(Pass().dataUser.startDate, DateTime(2030, 1, 1));

    Relaunch();
    EXPECT_FALSE(Hub().IsShowing<PopupMasterPassReceive>());
    EXPECT_EQ(Wallet().nitro, before.nitro + Pass().dataConfig[1].itemFree.amount);
}

TEST_F(MasterPassHome, TheScreenAsksTheClockBeforeItFillsItsRows) {
    // A season of January on tier 5, all its free rewards taken, which runs out while the player is on home.
    Relaunch({{"DataMasterPass", R"({"StartDate": 640290528000000000, "EndDate": 640316448000000000, "CurrentLevel": 5,
                                     "ListItemFreeRewarded": [1, 2, 3, 4, 5]})"}});
    MoveClock(20 * 24 * 3600.0);
    OpenPass();
    EXPECT_EQ(TextOf("UIMasterPass/txtSeason"), "2");
    EXPECT_EQ(TextOf("UIMasterPass/txtNextLevel"), "1");
    EXPECT_FALSE(IsShown(RowPath(5) + "/objCurrent"));
    EXPECT_TRUE(IsShown(RowPath(1) + "/btnBuyXp"));
}

TEST_F(MasterPassHome, EveryRowSellsTheNextTierPricedWhenPressedAndTheLastHasNoPrice) {
    Relaunch({{"DataMasterPass", R"({"CurrentLevel": 2, "CurrentXP": 40})"}, {"DATA_USER", R"({"Cash": 1000})"}});
    OpenPass();
    for (const int tier : {1, 3, 20, 29}) {
        EXPECT_EQ(TextOf(RowPath(tier) + "/btnBuyXp/txtCashLevelUp"), std::to_string(Pass().XPNeeded() - 40)) << tier;
    }
    EXPECT_FALSE(IsShown(RowPath(30) + "/btnBuyXp"));
    // Experience that came after the rows were filled lowers the price; a far row buys the tier that comes next.
    Pass().dataUser.currentXP = 70;
    Tap(RowPath(20) + "/btnBuyXp");
    WaitForTaps("PopupNextLevel/btnCashUpLevel");
    EXPECT_EQ(TextOf("PopupNextLevel/btnCashUpLevel/txtCashUpLevel"), std::to_string(Pass().XPNeeded() - 70));
    DoubleTap("PopupNextLevel/btnCashUpLevel");
    ASSERT_TRUE(RunUntil([] { return !Hub().IsShowing<PopupNextLevel>() && !Hub().IsMasked(); }));
    EXPECT_EQ(Wallet().cash, 1000 - (Pass().XPNeeded(2) - 70));
    EXPECT_EQ(Pass().dataUser.currentLevel, 3);
    // Once the cash has flown, the rows show the new tier and the next price.
    EXPECT_TRUE(RunUntil([] { return IsShown(RowPath(3) + "/objCurrent"); }, 5));
    EXPECT_FALSE(IsShown(RowPath(20) + "/objCurrent"));
    EXPECT_EQ(TextOf(RowPath(1) + "/btnBuyXp/txtCashLevelUp"), std::to_string(Pass().XPNeeded()));

    Pass().dataUser.currentLevel = DataMasterPass::countItem;
    Hub().Get<UIMasterPass>().ShowPopupNextLevel(Hub().Get<UIMasterPass>().RowOf(DataMasterPass::countItem));
    EXPECT_FALSE(Hub().IsShowing<PopupNextLevel>()) << "the last tier is not for sale";
}

TEST_F(MasterPassHome, PremiumTakenAtASeasonsEndPaysItsTiersAtOnceAndLeavesTheFreeOnesToTheClose) {
    Relaunch({{"DataMasterPass", fmt::format(kDecemberSeason, 2, "[1]")}});
    ASSERT_TRUE(Hub().IsShowing<PopupMasterPassReceive>());
    const DataUser before = Wallet();
    Tap("PopupMasterPassReceive/btnPurchase");
    Tap("LocalOffer/btnTake");
    ASSERT_TRUE(RunUntil([] { return Pass().dataUser.isPurchase; }));
    EXPECT_EQ(Pass().dataUser.listItemPurChaseRewarded, (std::vector{1, 2}));
    EXPECT_TRUE(CarSkinDatabaseManager::Instance().IsOwned(Pass().dataConfig[0].itemPurchase.itemId));
    EXPECT_EQ(Wallet().cash, before.cash + Pass().dataConfig[1].itemPurchase.amount);
    EXPECT_EQ(Wallet().nitro, before.nitro) << "the free reward waits for the close";
    EXPECT_EQ(Prefs().GetInt("no_ads"), 1);
    // The paint of the first tier is revealed over the popup, which stays.
    ASSERT_TRUE(RunUntil([] { return Hub().IsShowing<UIUnlockCar>(); }));
    EXPECT_EQ(Hub().Get<UIUnlockCar>().Kind(), Goods::skin);
    WaitForTaps("UIUnlockCar/btnClose");
    Tap("UIUnlockCar/btnClose");
    ASSERT_TRUE(RunUntil([] { return !Hub().IsShowing<UIUnlockCar>(); }));
    EXPECT_TRUE(Hub().IsShowing<PopupMasterPassReceive>());

    WaitForTaps(kCollect);
    DoubleTap(kCollect);
    ASSERT_TRUE(RunUntil([] { return !Hub().IsShowing<PopupMasterPassReceive>(); }));
    EXPECT_EQ(Wallet().nitro, before.nitro + Pass().dataConfig[1].itemFree.amount);
    EXPECT_EQ(Wallet().cash, before.cash + Pass().dataConfig[1].itemPurchase.amount);
    EXPECT_EQ(Pass().dataUser.season, 2);
    EXPECT_TRUE(Pass().dataUser.isPurchase);
}

TEST_F(MasterPassHome, TheCarAndPaintCollectedAtASeasonsEndAreRevealedInTurnBeforeThePopupLeaves) {
    const std::string claimedFree = fmt::format("[{}]", fmt::join(std::views::iota(1, 31), ", "));
    const std::string season = fmt::format(kDecemberSeason, 30, claimedFree);
    Relaunch({{"DataMasterPass", season.substr(0, season.size() - 1) + R"(, "IsPurchase": true})"}});
    ASSERT_TRUE(Hub().IsShowing<PopupMasterPassReceive>());
    const int car = Pass().dataConfig[29].itemPurchase.itemId;
    Tap(kCollect);
    for (const Goods kind : {Goods::skin, Goods::car}) {
        ASSERT_TRUE(RunUntil([] { return Hub().IsShowing<UIUnlockCar>(); }, 3)) << NameOf(kind);
        EXPECT_EQ(Hub().Get<UIUnlockCar>().Kind(), kind);
        EXPECT_TRUE(Hub().IsShowing<PopupMasterPassReceive>()) << "the popup waits for the reveals";
        WaitForTaps("UIUnlockCar/btnClose");
        Tap("UIUnlockCar/btnClose");
        ASSERT_TRUE(RunUntil([] { return !Hub().IsShowing<UIUnlockCar>(); }));
    }
    EXPECT_TRUE(CarDataBaseManager::Instance().IsOwned(car));
    EXPECT_TRUE(RunUntil([] { return !Hub().IsShowing<PopupMasterPassReceive>(); }, 3));
    EXPECT_FALSE(Hub().IsShowing<UIUnlockCar>());
}

TEST_F(MasterPassHome, TheLastTiersCarIsRevealedWhenClaimed) {
    Relaunch({{"DataMasterPass", R"({"CurrentLevel": 30, "IsPurchase": true, "IsFristOpenedSeason": true})"}});
    OpenPass();
    const int car = Pass().dataConfig[29].itemPurchase.itemId;
    EXPECT_FALSE(CarDataBaseManager::Instance().IsOwned(car));
    EXPECT_FALSE(IsShown(RowPath(30) + "/btnBuyXp"));
    Tap(RowPath(30) + "/itemPurchase/btnClaim");
    EXPECT_TRUE(CarDataBaseManager::Instance().IsOwned(car));
    EXPECT_TRUE(Hub().IsShowing<UIUnlockCar>());
}

} // namespace
} // namespace ribbon
