#include "game/data/CarSkinDatabaseManager.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataUserManager.h"
#include "game/features/dailyreward/DataDailyRWManager.h"
#include "game/features/luckymachine/DataLuckyMachine.h"
#include "game/features/masterpass/DataMasterPass.h"
#include "game/features/quests/DataDailyQuestManager.h"
#include "game/features/shop/DailyDealManager.h"
#include "game/features/specialdeals/DataSpecialDealManager.h"
#include "support/DataTest.h"

namespace ribbon {
namespace {

class DailyRules : public DataTest {
protected:
    void SetUp() override { StartOnDay(0); }

    /// Day 0 is the 28th of December, so that a week crosses into a new year.
    void StartOnDay(int day) { LoadAt(DateTime(2029, 12, 28, 10).AddDays(day)); }

    static DataDailyQuestManager& Quests() { return DataDailyQuestManager::Instance(); }
    static DataMasterPass& Pass() { return DataMasterPass::Instance(); }
    static DataSpecialDealManager& Deals() { return DataSpecialDealManager::Instance(); }
};

TEST_F(DailyRules, QuestsCountFromTheirLevelAndAreClaimedTierByTier) {
    Quests().AddValueQuest(Quest::FirstPlace, 1);
    EXPECT_FALSE(Quests().CheckQuest());

    DataLevelManager::Instance().level = 3;
    Quests().AddValueQuest(Quest::FirstPlace, 4.9f);
    EXPECT_FALSE(Quests().ClaimMilestone(20));
    while (Quests().ClaimTier(Quest::FirstPlace)) continue;
    EXPECT_EQ(Quests().CurrentTarget(Quest::FirstPlace), 5);
    EXPECT_TRUE(Quests().ClaimMilestone(20));
    EXPECT_FALSE(Quests().ClaimMilestone(20));

    for (const auto& [day, points] : {std::pair{0, 20}, {-3, 20}, {1, 0}}) {
        StartOnDay(day);
        EXPECT_EQ(Quests().dataUser.totalPoint, points) << day;
        EXPECT_EQ(Quests().IsMilestoneClaimed(20), points > 0) << day;
    }
}

TEST_F(DailyRules, TheLoginStreakCountsStarts) {
    const std::pair<int, int> cellByDay[] = {{1, 1}, {1, 1}, {2, 2}, {0, 2}, {4, 0},  {5, 1},
                                             {6, 2}, {7, 3}, {8, 4}, {9, 5}, {10, 6}, {11, 0}};
    int latest = 0;
    for (const auto& [day, cell] : cellByDay) {
        StartOnDay(day);
        EXPECT_EQ(DataDailyRWManager::Instance().data.countCollect, cell) << day;
        EXPECT_EQ(DataDailyRWManager::Instance().Collect(), day > latest) << day;
        latest = std::max(latest, day);
    }
}

TEST_F(DailyRules, SeasonsFollowTheCalendar) {
    const std::tuple<DateTime, bool, int> questions[] = {
        {{2030, 1, 27, 9}, true, 1},  {{2030, 1, 27, 11}, false, 1}, // the first season has its full 30 days
        {{2030, 1, 27, 11}, true, 2}, {{2030, 1, 31, 0}, false, 2},  // the second began on the 1st
        {{2030, 1, 31, 9}, false, 2}, {{2031, 1, 5}, true, 3},       // the same month of another year
    };
    Pass().dataUser.isPurchase = true;
    for (const auto& [now, isRunning, season] : questions) {
        SetNow(now);
        EXPECT_EQ(Pass().HasTimeMasterPass(), isRunning) << now.ToIso();
        EXPECT_EQ(Pass().dataUser.season, season) << now.ToIso();
    }
    EXPECT_TRUE(Pass().dataUser.isPurchase);
}

TEST_F(DailyRules, TheNextSeasonWaitsForTheLastOnesRewards) {
    Pass().dataUser.currentLevel = 3;
    EXPECT_TRUE(Pass().Claim(1, PassTrack::Free));
    EXPECT_FALSE(Pass().Claim(1, PassTrack::Free) || Pass().Claim(4, PassTrack::Free) || Pass().Claim(1, PassTrack::Purchase));
    EXPECT_EQ(Pass().GetFreeCanReceive().size(), 2u);
    EXPECT_EQ(Pass().GetPurchaseCanReceive().size(), 3u);

    StartOnDay(70);
    for (int question = 0; question < 3; ++question) EXPECT_FALSE(Pass().CheckNoti());
    Pass().dataUser.canShowReward = false;
    Pass().isRewardPopupOpen = true;
    EXPECT_FALSE(Pass().HasTimeMasterPass());

    Pass().dataUser.isPurchase = true;
    Pass().ClaimAll(PassTrack::Purchase);
    EXPECT_TRUE(CarSkinDatabaseManager::Instance().IsOwned(15));
    Pass().isRewardPopupOpen = false;
    EXPECT_TRUE(Pass().HasTimeMasterPass());
    EXPECT_EQ(Pass().dataUser.currentLevel, 0);
}

TEST_F(DailyRules, ATierCostsItsMissingExperienceUpToTheLast) {
    Pass().dataUser.currentXP = Pass().XPNeeded() - 30;
    DataUserManager::Instance().AddCash(29);
    EXPECT_FALSE(Pass().BuyNextTier());
    DataUserManager::Instance().AddCash(100'001);
    EXPECT_TRUE(Pass().BuyNextTier());
    EXPECT_EQ(DataUserManager::Instance().data.cash, 100'000);
    while (Pass().BuyNextTier()) continue;
    EXPECT_EQ(Pass().dataUser.currentLevel, 30);
    EXPECT_GT(DataUserManager::Instance().data.cash, 90'000);
}

TEST_F(DailyRules, ALuckyTableThatCannotBeWonLeavesTheAuthoredOne) {
    auto& lucky = DataLuckyMachine::Instance();
    const std::string before = ToJson(lucky.dataConfigLuckyMachine);
    for (const char* table : {"", "[]", "{}", R"([{"Type":99,"Rate":5},{"Type":1,"Rate":0},null])"}) {
        lucky.SetConfigLuckyMachine(table, "null");
        EXPECT_EQ(ToJson(lucky.dataConfigLuckyMachine), before) << table;
    }
    lucky.SetConfigLuckyMachine(R"([{"Type":13,"Amount":2,"Rate":1}])", R"({"TimeExist":60,"ConfigCoin":[]})");
    EXPECT_EQ(lucky.dataConfigLuckyMachine.at(0).type, Goods::exp_car);
    EXPECT_EQ(lucky.configEvent.timeExist, 60);
}

TEST_F(DailyRules, TheLuckyEventNeedsRacesToBeginButNotToResume) {
    for (const int level : {7, 7, 8, 8}) {
        EXPECT_FALSE(DataLuckyMachine::Instance().CanShow());
        DataLevelManager::Instance().level = level;
        DataLuckyMachine::Instance().AddCount();
    }
    EXPECT_TRUE(DataLuckyMachine::Instance().CanShow());
    DataLuckyMachine::Instance().timeConfig.lastDate = DateTime::Now();
    DataLuckyMachine::Instance().SetTimeCountDownLuckyMachine();

    Load();
    EXPECT_TRUE(DataLuckyMachine::Instance().CanShow());
    MoveClock(1800);
    EXPECT_FALSE(DataLuckyMachine::Instance().CanShow());
}

TEST_F(DailyRules, TheFreeBundleComesAfterTheOtherThree) {
    std::string taken;
    for (const int bundle : {3, 0, 0, 2, 3, 1, 3, 3}) taken += DailyDealManager::Instance().Collect(bundle) ? 'y' : '-';
    EXPECT_EQ(taken, "-y-y-yy-");
    StartOnDay(0);
    EXPECT_FALSE(DailyDealManager::Instance().isNoti);
    StartOnDay(1);
    EXPECT_TRUE(DailyDealManager::Instance().isNoti);
    EXPECT_EQ(DailyDealManager::Instance().CountTaken(), 0);
}

TEST_F(DailyRules, SpecialDealsTakeTurnsUntilTheyAreBought) {
    using enum SpecialDealName;
    for (const auto& [day, deal] : {std::pair{0, deal1}, {1, deal2}, {1, deal2}, {2, deal1}}) {
        StartOnDay(day);
        EXPECT_EQ(Deals().GetSpecialDealName(), deal) << day;
    }
    Deals().CallPurchase(deal1);
    for (const SpecialDealName deal : {deal4, deal2}) {
        MoveClock(120);
        Deals().GetCurrentDeal();
        EXPECT_EQ(Deals().GetSpecialDealName(), deal);
    }
    Deals().CallPurchase(deal2);
    StartOnDay(3);
    EXPECT_EQ(Deals().GetSpecialDealName(), deal4);
}

} // namespace
} // namespace ribbon
