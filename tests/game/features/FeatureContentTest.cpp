/*
 * Checks the loaded tables of the season pass, daily quests, login calendar, daily deals and
 * special deals. Each test takes its data from the feature's manager and passes the rewards to the
 * shared content checks, with the data's path for the failure message and, where the kinds of
 * goods are limited, a predicate that says which are allowed.
 */
#include <fmt/format.h>

#include <set>

#include "game/features/dailyreward/DataDailyRWManager.h"
#include "game/features/masterpass/DataMasterPass.h"
#include "game/features/quests/DataDailyQuestManager.h"
#include "game/features/shop/DailyDealManager.h"
#include "game/features/specialdeals/DataSpecialDealManager.h"
#include "support/ContentCheck.h"

// What the meta-game's own tables give, and that the things they name exist.
namespace ribbon {
namespace {

// Wider than IsWallet below: a tier may also give cards, a car or a skin.
bool IsGivenByThePass(Goods goods) {
    return IsWalletGoods(goods) || IsCard(goods) || goods == Goods::car || goods == Goods::skin;
}

bool IsWallet(Goods goods) {
    return IsWalletGoods(goods);
}

TEST_F(ContentCheck, TheSeasonHasThirtyTiersAndItsPremiumTrackHoldsTheShowcase) {
    const auto& tiers = DataMasterPass::Instance().dataConfig;
    ASSERT_EQ(tiers.size(), 30u) << "Data/MasterPass";
    std::set<std::pair<Goods, int>> premium;
    for (const MasterPassData& tier : tiers) {
        // Levels count from 1 and the files from 0, so level 30 is file 29.
        const std::string file = fmt::format("Data/MasterPass/{}", tier.level - 1);
        EXPECT_GT(tier.xPUnlock, 0) << file;
        ExpectReward(file, tier.itemFree.ToReward(), IsGivenByThePass);
        ExpectReward(file, tier.itemPurchase.ToReward(), IsGivenByThePass);
        premium.emplace(tier.itemPurchase.type, tier.itemPurchase.itemId);
    }
    // The premium offer shows this car in this skin.
    EXPECT_TRUE(premium.contains({Goods::car, 20})) << "Data/MasterPass: the premium track lacks car 20";
    EXPECT_TRUE(premium.contains({Goods::skin, 15})) << "Data/MasterPass: the premium track lacks skin 15";
}

TEST_F(ContentCheck, QuestFilesHoldTheKindsInOrderAndTheChestsStandEveryTwentyPoints) {
    const auto& quests = DataDailyQuestManager::Instance();
    int index = 0;
    for (const auto& [kind, quest] : quests.dicQuestItem) {
        // Counting along with the kinds catches a gap as well as a wrong order: kinds 0, 1, 3 fail
        // at index 2.
        EXPECT_EQ(static_cast<int>(kind), index) << "Data/Quest/DataItem/" << index << ": is out of order";
        EXPECT_GT(quest.pointReward, 0) << "Data/Quest/DataItem/" << index;
        ++index;
    }

    std::vector<int> points;
    for (const QuestMilestone& chest : quests.milestones) {
        points.push_back(chest.point);
        for (const RewardItem& reward : chest.rewardItems) ExpectReward("Data/Quest/Milestones", reward, IsWallet);
    }
    // Comparing the whole list also fails on a missing, extra or swapped chest, and ties the last
    // chest to the points that fill the bar.
    EXPECT_EQ(points, (std::vector{20, 40, 60, 80, DataDailyQuestManager::kPointsToFill})) << "Data/Quest/Milestones";
}

TEST_F(ContentCheck, TheCalendarPaysTheWalletAndEndsWithARealCar) {
    const DailyRewardConfig& calendar = DataDailyRWManager::Instance().config;
    for (int day = 0; day < 6; ++day) {
        const DailyRewardCell& cell = calendar.cells[day];
        ExpectReward(fmt::format("Data/DailyReward: day {}", day + 1), {.type = cell.goods, .amount = cell.value},
                     IsWallet);
    }
    // The seventh day's car comes from a constant and not from the cells, so the loop stops after
    // six days.
    ExpectItem("Data/DailyReward: day 7", Goods::car, DataDailyRWManager::idCarRW);
}

TEST_F(ContentCheck, EveryDailyBundleFillsTheWallet) {
    for (const auto& bundle : DailyDealManager::Instance().dataSupply) {
        for (const RewardItem& goods : bundle) ExpectReward("Data/DailyDeal", goods, IsWallet);
    }
}

TEST_F(ContentCheck, TheSpecialDealsHoldTheirFixedBundles) {
    const std::pair<SpecialDealName, std::vector<RewardItem>> deals[] = {
        {SpecialDealName::deal1,
         {{.type = Goods::cash, .amount = 1000},
          {.type = Goods::car, .idCar = 28, .idSkin = 32},
          {.type = Goods::wheel, .amount = 7}}},
        {SpecialDealName::deal2,
         {{.type = Goods::cash, .amount = 1000},
          {.type = Goods::car, .idCar = 25, .idSkin = 35},
          {.type = Goods::wheel, .amount = 2}}},
    };
    for (const auto& [deal, rewards] : deals) {
        // The order of the goods counts too, as the lists are compared element by element.
        EXPECT_EQ(SpecialDeal::Of(deal).Rewards(), rewards) << "Data/SpecialDeals: " << NameOf(deal);
        // No predicate is passed, because these bundles mix wallet goods with a car in a given
        // skin.
        for (const RewardItem& reward : rewards) ExpectReward("Data/SpecialDeals", reward);
    }
}

} // namespace
} // namespace ribbon
