// The special modes' chests: each draw follows its chest's weights, the car's share is the one that the chest tells,
// the 31st opening of a mode gives its car, and a car already owned gives cash. Then a chain by taps: the free chest,
// the ones for an ad, leaving, and the way home to a normal race.

#include <map>

#include "game/data/CarDataBaseManager.h"
#include "game/data/CarSkinDatabaseManager.h"
#include "game/data/DataModeGameController.h"
#include "game/data/DataUserManager.h"
#include "game/features/chests/DataChestReward.h"
#include "game/features/chests/UIOpenChest.h"
#include "game/home/HomeFixture.h"
#include "game/home/garage/UIUnlockCar.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

/// The special modes' player of `StoreModesPlayer`.
class Chests : public HomeFixture {
protected:
    void SetUp() override {
        StoreModesPlayer();
        Start();
    }

    static DataChestReward& Data() { return DataChestReward::Instance(); }
    static UIOpenChest& Screen() { return Hub().Get<UIOpenChest>(); }
    static int Cards() {
        const DataUserManager& user = DataUserManager::Instance();
        return user.leafSpring + user.clutch + user.piston;
    }

    /// Opens the chest on show, for free or for an ad, and waits until the next one takes taps or the screen closes.
    void OpenAndWait(const char* button) {
        const int step = Screen().Step();
        Tap(button);
        if (std::string_view(button).ends_with("btnAds")) WatchAd();
        ASSERT_TRUE(RunUntil([step] { return Screen().Step() != step || !Screen().IsOpen(); }));
        ASSERT_TRUE(RunUntil([] { return !Hub().IsMasked() || !Screen().IsOpen(); }));
    }
};

TEST_F(Chests, EachDrawFollowsItsChestsWeightsAndTheCarsShareIsTheOneItTells) {
    const char* const told[] = {"5%", "10%", "15%"};
    for (const ModeGame mode : {ModeGame::SuperKart, ModeGame::DestroyTank}) {
        const std::vector<RewardChest>& chests = Data().GetReward(mode);
        ASSERT_EQ(chests.size(), 3u);
        for (const RewardChest& chest : chests) {
            SCOPED_TRACE(fmt::format("{} chest {}", NameOf(mode), chest.index));
            double total = 0, car = 0;
            for (const RewardItem& item : chest.listItem) {
                total += item.rate;
                if (item.type == Goods::car) car += item.rate;
            }
            EXPECT_EQ(fmt::format("{}%", std::lround(100 * car / total)), told[chest.index]);

            // Evenly spread rolls land on each entry as often as its weight says.
            constexpr int kRolls = 10000;
            std::map<int, int> drawn;
            for (int roll = 0; roll < kRolls; ++roll) {
                const RewardItem reward = DataChestReward::Draw(chest, 1, (roll + 0.5) / kRolls);
                const auto entry = std::ranges::find(chest.listItem, reward);
                ASSERT_NE(entry, chest.listItem.end());
                ++drawn[static_cast<int>(entry - chest.listItem.begin())];
            }
            for (int entry = 0; entry < std::ssize(chest.listItem); ++entry) {
                EXPECT_NEAR(drawn[entry], kRolls * chest.listItem[entry].rate / total, 1) << entry;
            }
        }
    }
}

TEST_F(Chests, TheThirtyFirstOpeningGivesTheCarAndAnOwnedCarGivesCash) {
    const RewardChest& chest = Data().GetReward(ModeGame::SuperKart)[1];
    const RewardItem& car = *std::ranges::find(chest.listItem, Goods::car, &RewardItem::type);
    const RewardItem& cash = *std::ranges::find(chest.listItem, Goods::cash, &RewardItem::type);
    const double lastRoll = 0.999;
    EXPECT_NE(DataChestReward::Draw(chest, 30, lastRoll).type, Goods::car);
    EXPECT_EQ(DataChestReward::Draw(chest, 31, lastRoll), car);
    EXPECT_NE(DataChestReward::Draw(chest, 32, lastRoll).type, Goods::car);
    CarDataBaseManager::Instance().Unlock(car.idCar);
    EXPECT_EQ(DataChestReward::Draw(chest, 31, lastRoll), cash);
}

// The 31st chest of the kart mode gives its car through the reveal; the tank mode's count is its own. Leaving at the
// second chest goes home, in the normal mode, to a normal race.
TEST_F(Chests, TheFreeChestPaysAndLeavingGoesHomeToANormalRace) {
    Data().countOpenChestSuperKart = 30;
    int normalRaces = 0;
    Hub().links.reInitMap.fill = [&] { ++normalRaces; };
    DataModeGameController::Instance().SetModeGame(ModeGame::SuperKart);
    Screen().Show(ModeGame::SuperKart);
    WaitForTaps("UIOpenChest/btnFree");
    EXPECT_FALSE(IsShown("UIOpenChest/btnAds"));
    EXPECT_FALSE(IsShown("UIOpenChest/btnClose"));
    EXPECT_EQ(TextOf("UIOpenChest/txtOdds"), "5%");
    EXPECT_EQ(TextOf("UIOpenChest/txtStep"), "1/3");
    EXPECT_TRUE(
        DataModeGameController::IsToday(DataModeGameController::Instance().timeSuperKartData.timeDoneSuperKart));

    OpenAndWait("UIOpenChest/btnFree");
    const RewardItem car = Screen().Reward();
    ASSERT_EQ(car.type, Goods::car);
    EXPECT_TRUE(CarDataBaseManager::Instance().IsOwned(car.idCar));
    EXPECT_TRUE(CarSkinDatabaseManager::Instance().IsOwned(car.idSkin));
    EXPECT_TRUE(Hub().IsShowing<UIUnlockCar>());
    EXPECT_EQ(Prefs().GetInt("CountOpenChestSuperKart"), 31);
    EXPECT_EQ(Prefs().GetInt("CountOpenChestDestroyTank"), 0);
    Tap("UIUnlockCar/btnClose");
    ASSERT_TRUE(RunUntil([] { return !Hub().IsShowing<UIUnlockCar>(); }));

    WaitForTaps("UIOpenChest/btnAds");
    EXPECT_EQ(TextOf("UIOpenChest/txtOdds"), "10%");
    EXPECT_EQ(normalRaces, 0);
    Tap("UIOpenChest/btnClose");
    ASSERT_TRUE(RunUntil([] { return !Screen().IsActive() && Home().IsOpen(); }));
    EXPECT_EQ(normalRaces, 1);
    EXPECT_EQ(DataModeGameController::Instance().modeGame, ModeGame::Normal);
}

// Each chest grants what it drew and nothing of the chests before it: with a seed whose first two chests both draw
// part cards, the cards rise by each chest's own amount.
TEST_F(Chests, EachChestGrantsItsOwnRewardOnly) {
    Screen().Show(ModeGame::DestroyTank);
    int cardChests = 0;
    for (const char* button : {"UIOpenChest/btnFree", "UIOpenChest/btnAds", "UIOpenChest/btnAds"}) {
        SCOPED_TRACE(button);
        WaitForTaps(button);
        const int cards = Cards();
        const int cash = DataUserManager::Instance().data.cash;
        OpenAndWait(button);
        const RewardItem& reward = Screen().Reward();
        EXPECT_EQ(Cards() - cards, reward.type == Goods::random_card ? reward.amount : 0);
        cardChests += reward.type == Goods::random_card ? 1 : 0;
        EXPECT_EQ(DataUserManager::Instance().data.cash - cash, reward.type == Goods::cash ? reward.amount : 0);
    }
    EXPECT_GE(cardChests, 2) << "the seed no longer draws cards twice";
    ASSERT_TRUE(RunUntil([] { return !Screen().IsActive(); }));
    EXPECT_EQ(Data().countOpenChestDestroyTank, 3);
    EXPECT_EQ(Prefs().GetInt("CountOpenChestDestroyTank"), 3);
}

} // namespace
} // namespace ribbon
