/*
 * Checks the rules that turn on days and dates: quests, login calendar, season pass, special
 * deals, daily deal and lucky machine. Each test begins with a game started on day 0 and then
 * moves time in one of two ways. StartOnDay and Load start the game again on what it has stored,
 * which is when the managers take up a new day; SetNow and MoveClock change the time under the
 * running game. Most checks read the managers' fields directly, while FindRecord and Prefs show
 * what has reached the store, so the two can be told apart.
 */
#include "engine/data/StoredRecord.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/CarSkinDatabaseManager.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataUserManager.h"
#include "game/data/DataWheelManager.h"
#include "game/features/dailyreward/DataDailyRWManager.h"
#include "game/features/luckymachine/DataLuckyMachine.h"
#include "game/features/masterpass/DataMasterPass.h"
#include "game/features/quests/DataDailyQuestManager.h"
#include "game/features/shop/DailyDealManager.h"
#include "game/features/specialdeals/DataSpecialDealManager.h"
#include "support/DataTest.h"

namespace ribbon {
namespace {

// Tests may call StartOnDay again at will: it keeps what earlier starts stored, so a repeated day
// is a restart, a lower one a clock set back, and a skipped one a day missed.
class DailyRules : public DataTest {
protected:
    void SetUp() override { StartOnDay(0); }

    /// Day 0 is the 28th of December, so that a week crosses into a new year.
    void StartOnDay(int day) { LoadAt(DateTime(2029, 12, 28, 10).AddDays(day)); }

    static DataDailyQuestManager& Quests() { return DataDailyQuestManager::Instance(); }
    static DataMasterPass& Pass() { return DataMasterPass::Instance(); }
    static DataSpecialDealManager& Deals() { return DataSpecialDealManager::Instance(); }
};

// Progress made before level 3 is dropped, so the first place added at the starting level leaves
// nothing to claim.
TEST_F(DailyRules, QuestsCountFromTheirLevelAndAreClaimedTierByTier) {
    Quests().AddValueQuest(Quest::FirstPlace, 1);
    EXPECT_FALSE(Quests().CheckQuest());

    DataLevelManager::Instance().level = 3;
    // The 4.9 counts as 4, which passes the targets 1 and 3 but not 5. Milestones look at claimed
    // points, not at progress, so the chest at 20 stays shut until the tiers are claimed.
    Quests().AddValueQuest(Quest::FirstPlace, 4.9f);
    EXPECT_FALSE(Quests().ClaimMilestone(20));
    while (Quests().ClaimTier(Quest::FirstPlace)) continue;
    EXPECT_EQ(Quests().CurrentTarget(Quest::FirstPlace), 5);
    EXPECT_TRUE(Quests().ClaimMilestone(20));
    EXPECT_FALSE(Quests().ClaimMilestone(20));

    // The two tiers gave 20 points. They and the claimed chest survive a restart on the same day
    // and a clock three days back; only the later day 1 clears both.
    for (const auto& [day, points] : {std::pair{0, 20}, {-3, 20}, {1, 0}}) {
        StartOnDay(day);
        EXPECT_EQ(Quests().dataUser.totalPoint, points) << day;
        EXPECT_EQ(Quests().IsMilestoneClaimed(20), points > 0) << day;
    }
}

// Nothing is collected on day 0, yet day 1 moves on to cell 1: the streak follows starts, not
// claims. Day 4 falls back to cell 0 because day 3 was missed, and day 11 wraps to 0 after cell 6.
TEST_F(DailyRules, TheLoginStreakCountsStarts) {
    const std::pair<int, int> cellByDay[] = {{1, 1}, {1, 1}, {2, 2}, {0, 2}, {4, 0},  {5, 1},
                                             {6, 2}, {7, 3}, {8, 4}, {9, 5}, {10, 6}, {11, 0}};
    // The latest day started so far. Collect succeeds only on a day beyond it, so the second start
    // on day 1 and the step back to day 0 both give nothing.
    int latest = 0;
    for (const auto& [day, cell] : cellByDay) {
        StartOnDay(day);
        EXPECT_EQ(DataDailyRWManager::Instance().data.countCollect, cell) << day;
        EXPECT_EQ(DataDailyRWManager::Instance().Collect(), day > latest) << day;
        latest = std::max(latest, day);
    }
}

// HasTimeMasterPass also moves the seasons on. The question that finds a season over answers false
// and leaves its number; the next one may begin another, which is why 27 January at 11 is asked
// twice. The season runs from 28 December at 10, so 9 o'clock is still inside its 30 days.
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
    // The purchase outlasts both changes of season, from 1 to 2 and from 2 to 3.
    EXPECT_TRUE(Pass().dataUser.isPurchase);
}

TEST_F(DailyRules, TheNextSeasonWaitsForTheLastOnesRewards) {
    Pass().dataUser.currentLevel = 3;
    EXPECT_TRUE(Pass().Claim(1, PassTrack::Free));
    // Three refusals in one: a tier already claimed, a tier above level 3, and the purchase track
    // while it is not bought. The first wrong success would end the chain and fail the check.
    EXPECT_FALSE(Pass().Claim(1, PassTrack::Free) || Pass().Claim(4, PassTrack::Free) ||
                 Pass().Claim(1, PassTrack::Purchase));
    // Tiers 2 and 3 are left on the free track. The purchase track lists its three reached tiers
    // even though it is not bought yet.
    EXPECT_EQ(Pass().GetFreeCanReceive().size(), 2u);
    EXPECT_EQ(Pass().GetPurchaseCanReceive().size(), 3u);

    // Day 70 is 8 March, well past the season's 30 days. Asking repeatedly must not start the next
    // season while rewards wait.
    StartOnDay(70);
    for (int question = 0; question < 3; ++question) EXPECT_FALSE(Pass().CheckNoti());
    // With canShowReward cleared, the open popup alone still holds the old season. That keeps
    // level 3 valid for the late purchase below, whose claims include skin 15; closing the popup
    // lets the new season start at level 0.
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
    // Each missing point of experience costs one cash. With 30 missing, 29 cash is refused; 29 +
    // 100,001 - 30 then leaves exactly 100,000.
    Pass().dataUser.currentXP = Pass().XPNeeded() - 30;
    DataUserManager::Instance().AddCash(29);
    EXPECT_FALSE(Pass().BuyNextTier());
    DataUserManager::Instance().AddCash(100'001);
    EXPECT_TRUE(Pass().BuyNextTier());
    EXPECT_EQ(DataUserManager::Instance().data.cash, 100'000);
    while (Pass().BuyNextTier()) continue;
    // The loop must end because level 30 is the last, not because the cash ran out; the check on
    // the remaining cash tells these two endings apart.
    EXPECT_EQ(Pass().dataUser.currentLevel, 30);
    EXPECT_GT(DataUserManager::Instance().data.cash, 90'000);
}

TEST_F(DailyRules, ALuckyTableThatCannotBeWonLeavesTheAuthoredOne) {
    auto& lucky = DataLuckyMachine::Instance();
    const std::string before = ToJson(lucky.dataConfigLuckyMachine);
    // The last table has rows but none that can be won: an unknown type, a rate of 0 and a null.
    // The comparison is made on the whole table as JSON, so a partial replacement would show too.
    for (const char* table : {"", "[]", "{}", R"([{"Type":99,"Rate":5},{"Type":1,"Rate":0},null])"}) {
        lucky.SetConfigLuckyMachine(table, "null");
        EXPECT_EQ(ToJson(lucky.dataConfigLuckyMachine), before) << table;
    }
    // One row with a rate is enough for the table to be accepted; the other five name none.
    lucky.SetConfigLuckyMachine(R"([{"Type":13,"Amount":2,"Rate":1},{"Type":0,"Index":1},{"Type":0,"Index":2},
        {"Type":0,"Index":3},{"Type":0,"Index":4},{"Type":0,"Index":5}])",
                                R"({"TimeExist":60,"ConfigCoin":[]})");
    EXPECT_EQ(lucky.dataConfigLuckyMachine.at(0).type, Goods::exp_car);
    EXPECT_EQ(lucky.configEvent.timeExist, 60);
}

TEST_F(DailyRules, TheLuckyEventNeedsRacesToBeginButNotToResume) {
    // The question comes before each count, so it is asked after 0, 1, 2 and 3 counts. The last of
    // these already has level 8 and is still refused; the fourth count opens the event.
    for (const int level : {7, 7, 8, 8}) {
        EXPECT_FALSE(DataLuckyMachine::Instance().CanShow());
        DataLevelManager::Instance().level = level;
        DataLuckyMachine::Instance().AddCount();
    }
    EXPECT_TRUE(DataLuckyMachine::Instance().CanShow());
    DataLuckyMachine::Instance().timeConfig.lastDate = DateTime::Now();
    DataLuckyMachine::Instance().SetTimeCountDownLuckyMachine();

    // After a restart the running event shows again without new counts, until its half hour has
    // passed.
    Load();
    EXPECT_TRUE(DataLuckyMachine::Instance().CanShow());
    MoveClock(1800);
    EXPECT_FALSE(DataLuckyMachine::Instance().CanShow());
}

TEST_F(DailyRules, TheFreeBundleComesAfterTheOtherThree) {
    std::string taken;
    // Bundle 3 is refused at first and again while bundle 1 is missing, then succeeds once the
    // other three are taken. Repeats of 0 and 3 are refused.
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
    // Each new day swaps deal1 and deal2, while a second start on day 1 leaves the turn where it
    // was.
    for (const auto& [day, deal] : {std::pair{0, deal1}, {1, deal2}, {1, deal2}, {2, deal1}}) {
        StartOnDay(day);
        EXPECT_EQ(Deals().GetSpecialDealName(), deal) << day;
    }
    Deals().CallPurchase(deal1);
    // With deal1 bought, deal4 joins the turns, which now change within the running game as
    // GetCurrentDeal is called. Once deal2 is bought as well, deal4 is the one left.
    for (const SpecialDealName deal : {deal4, deal2}) {
        MoveClock(120);
        Deals().GetCurrentDeal();
        EXPECT_EQ(Deals().GetSpecialDealName(), deal);
    }
    Deals().CallPurchase(deal2);
    StartOnDay(3);
    EXPECT_EQ(Deals().GetSpecialDealName(), deal4);
}

TEST_F(DailyRules, AQuestCountsWholeUnitsAndACollectedOneCountsUnsaved) {
    // Reads the stored record, not the manager's copy, so that unsaved progress can be seen.
    const auto storedRace = [] {
        return FindRecord<DataUserDailyQuest>("DatUserQuest")->dicData.at(Quest::Race).curValue;
    };
    DataLevelManager::Instance().level = 3;
    // 2.9 counts as 2, and a NaN adds nothing instead of spoiling the count.
    Quests().AddValueQuest(Quest::Race, 2.9f);
    Quests().AddValueQuest(Quest::Race, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(storedRace(), 2);

    Quests().AddValueQuest(Quest::Race, 6);
    while (Quests().ClaimTier(Quest::Race)) continue;
    ASSERT_TRUE(Quests().dataUser.dicData.at(Quest::Race).isCollected);
    // Progress on a collected quest changes memory only: 9 there, 8 in the store. The Nitro
    // progress that follows saves the whole record and carries the 9 with it.
    Quests().AddValueQuest(Quest::Race, 1);
    EXPECT_EQ(Quests().dataUser.dicData.at(Quest::Race).curValue, 9);
    EXPECT_EQ(storedRace(), 8);
    Quests().AddValueQuest(Quest::Nitro, 1);
    EXPECT_EQ(storedRace(), 9);

    // A full counter stays at the largest int; adding to it must not overflow into a negative
    // count.
    Quests().dataUser.dicData.at(Quest::CrashEnemy).curValue = std::numeric_limits<int>::max();
    Quests().AddValueQuest(Quest::CrashEnemy, 1);
    EXPECT_EQ(Quests().dataUser.dicData.at(Quest::CrashEnemy).curValue, std::numeric_limits<int>::max());

    Quests().dataUser.dicData.erase(Quest::MiniNitro);
    Quests().AddValueQuest(Quest::MiniNitro, 1);
    EXPECT_FALSE(Quests().dataUser.dicData.contains(Quest::MiniNitro)) << "a kind that the day lacks is not added";
}

TEST_F(DailyRules, ProgressPastSeveralTiersIsClaimedOneTierAtATime) {
    DataLevelManager::Instance().level = 3;
    Quests().AddValueQuest(Quest::FirstPlace, 4);
    const int points = Quests().dicQuestItem.at(Quest::FirstPlace).pointReward;
    // Progress of 4 covers the targets 1 and 3, so two claims succeed, each raising the target,
    // and the third stops at 5. Only those two pay points.
    for (const auto& [target, claimable] : {std::pair{1, true}, {3, true}, {5, false}}) {
        EXPECT_EQ(Quests().CurrentTarget(Quest::FirstPlace), target);
        EXPECT_EQ(Quests().CheckQuest(), claimable) << target;
        EXPECT_EQ(Quests().ClaimTier(Quest::FirstPlace), claimable) << target;
    }
    EXPECT_EQ(Quests().dataUser.totalPoint, 2 * points);
}

TEST_F(DailyRules, AMilestonePaysItsChestOnce) {
    DataLevelManager::Instance().level = 3;
    Quests().dataUser.totalPoint = 45;
    const QuestMilestone* chest = Quests().FindMilestone(40);
    ASSERT_TRUE(chest);
    // A copy, not a reference, since the claim below changes the wallet.
    const DataUser before = DataUserManager::Instance().data;

    EXPECT_FALSE(Quests().ClaimMilestone(30)) << "there is no chest at 30";
    EXPECT_FALSE(Quests().ClaimMilestone(60));
    EXPECT_TRUE(Quests().ClaimMilestone(40));
    EXPECT_FALSE(Quests().ClaimMilestone(40));
    const DataUser after = DataUserManager::Instance().data;
    int paid = after.cash - before.cash + after.nitro - before.nitro + after.shield - before.shield;
    paid += after.expCar - before.expCar;
    int wanted = 0;
    // Energy is left out because the sum of wallet changes above does not include it.
    for (const RewardItem& reward : chest->rewardItems) wanted += reward.type == Goods::energy ? 0 : reward.amount;
    EXPECT_EQ(paid, wanted);
    StartOnDay(0);
    EXPECT_TRUE(Quests().IsMilestoneClaimed(40));
}

TEST_F(DailyRules, TheCalendarGivesItsCarOnceAndThenCashAndExperience) {
    ASSERT_FALSE(CarDataBaseManager::Instance().IsOwned(DataDailyRWManager::idCarRW));
    for (int day = 0; day < 14; ++day) {
        StartOnDay(day);
        auto& calendar = DataDailyRWManager::Instance();
        // The wallet is a reference and shows the claim's effect, whereas cash below is a copy
        // from before it.
        const DataUser& wallet = DataUserManager::Instance().data;
        const DailyRewardCell cell = calendar.TodayCell();
        const int cash = wallet.cash;
        const std::vector<RewardItem> paid = calendar.ClaimToday();
        EXPECT_TRUE(calendar.ClaimToday().empty()) << day;
        ASSERT_FALSE(paid.empty()) << day;
        // Day 6 is the first week's seventh cell and gives the car. The same cell on day 13 finds
        // the car owned and pays value_1 in cash and value_2 in car experience instead.
        if (day == 6) {
            EXPECT_EQ(paid, (std::vector<RewardItem>{{.type = Goods::car, .idCar = DataDailyRWManager::idCarRW}}));
            EXPECT_TRUE(CarDataBaseManager::Instance().IsOwned(DataDailyRWManager::idCarRW));
        } else if (day == 13) {
            EXPECT_EQ(paid.at(0), (RewardItem{.type = Goods::cash, .amount = calendar.config.value_1}));
            EXPECT_EQ(paid.at(1), (RewardItem{.type = Goods::exp_car, .amount = calendar.config.value_2}));
            EXPECT_EQ(wallet.cash, cash + calendar.config.value_1);
        } else {
            EXPECT_EQ(paid, (std::vector<RewardItem>{{.type = cell.goods, .amount = cell.value}})) << day;
            EXPECT_EQ(wallet.cash, cash + (cell.goods == Goods::cash ? cell.value : 0)) << day;
        }
    }
    // The fallback of 99 would reveal a key that was never written. The count ends two below the 1
    // that the last test expects for an unreadable value.
    EXPECT_EQ(Prefs().GetInt("CountCar", 99), -1);
}

TEST_F(DailyRules, TheDailyDealPaysEachBundleOnce) {
    auto& deal = DailyDealManager::Instance();
    const int cash = DataUserManager::Instance().data.cash;
    int wanted = cash;
    // -1 and 4 lie outside the bundles and must neither throw nor pay; the second 0 must not pay
    // again. Bundle 3 comes last because it needs the other three.
    for (const int bundle : {-1, 4, 0, 1, 2, 0, 3}) {
        EXPECT_NO_THROW(deal.Collect(bundle)) << bundle;
    }
    for (const auto& bundle : deal.dataSupply) {
        for (const RewardItem& goods : bundle) wanted += goods.type == Goods::cash ? goods.amount : 0;
    }
    EXPECT_EQ(DataUserManager::Instance().data.cash, wanted);
    EXPECT_FALSE(deal.CheckAvailable());
}

TEST_F(DailyRules, TakingASpecialDealGivesItsBundleAndEndsAds) {
    using enum SpecialDealName;
    const int cash = DataUserManager::Instance().data.cash;
    // Only the deal on offer can be taken: deal4 is refused while deal1 has its turn, and deal1 is
    // refused once it is bought.
    EXPECT_FALSE(Deals().TakeDeal(deal4));
    EXPECT_TRUE(Deals().TakeDeal(deal1));
    EXPECT_FALSE(Deals().TakeDeal(deal1));
    EXPECT_EQ(DataUserManager::Instance().data.cash, cash + 1000);
    EXPECT_TRUE(CarDataBaseManager::Instance().IsOwned(28));
    EXPECT_TRUE(CarSkinDatabaseManager::Instance().IsOwned(32));
    EXPECT_TRUE(DataWheelManager::Instance().IsOwned(7));
    EXPECT_EQ(Prefs().GetInt("no_ads"), 1);
    EXPECT_EQ(Deals().GetSpecialDealName(), deal4);
    EXPECT_TRUE(Deals().IsPurchased(deal1));
}

TEST_F(DailyRules, ADealPopupComesBackAfterFourAndAHalfMinutes) {
    Deals().MarkPopupShown();
    // The moves add up: 269.9 seconds is too early, and 0.1 more makes exactly 270, at which the
    // popup is already due.
    for (const auto& [seconds, isDue] : {std::pair{269.9, false}, {0.1, true}}) {
        MoveClock(seconds);
        EXPECT_EQ(Deals().IsPopupDue(), isDue) << seconds;
    }
}

TEST_F(DailyRules, AnUnreadableDealRecordOffersTheFirstDealAgain) {
    Deals().CallPurchase(SpecialDealName::deal1);
    Quit();
    // The JSON is cut off, so the purchase is lost along with the turn; a readable record would
    // not offer the bought deal1.
    stored["data_special_deal"] = "{\"IdCard\":";
    StartOnDay(1);
    EXPECT_EQ(Deals().GetSpecialDealName(), SpecialDealName::deal1);
    EXPECT_FALSE(Deals().IsPurchased(SpecialDealName::deal1));
}

TEST_F(DailyRules, ASeasonIsDatedFromTheFirstStartAndThenFromTheFirstOfAMonth) {
    const std::tuple<DateTime, DateTime, DateTime> seasons[] = {
        {{2030, 1, 15, 10}, {2030, 2, 1}, {2030, 3, 3}},
        {{2032, 1, 15, 10}, {2032, 2, 1}, {2032, 3, 2}},
    };
    // The first season starts on 15 January and is over by 14 February, so the next is dated back
    // to 1 February. Thirty days from there end on 3 March, or on 2 March in the leap year 2032.
    for (const auto& [firstStart, second, secondEnd] : seasons) {
        Quit();
        // Without an empty store the second case would go on with the first one's season.
        stored.clear();
        LoadAt(firstStart);
        const DateTime started = Pass().dataUser.startDate;
        EXPECT_LT((started - firstStart).TotalSeconds(), 10) << "the season begins as the game starts";
        EXPECT_EQ(Pass().dataUser.endDate, started.AddDays(30));
        SetNow(started.AddDays(30));
        // The first question closes the season and the second opens the next, so their order
        // matters.
        EXPECT_FALSE(Pass().HasTimeMasterPass());
        EXPECT_TRUE(Pass().HasTimeMasterPass());
        EXPECT_EQ(Pass().dataUser.startDate, second);
        EXPECT_EQ(Pass().dataUser.endDate, secondEnd);
    }
    // A level above the last is saved as 30.
    Pass().dataUser.currentLevel = 31;
    Pass().SaveData();
    EXPECT_EQ(FindRecord<DataUserMasterPass>("DataMasterPass")->currentLevel, 30);
}

TEST_F(DailyRules, ACoinIsNeverAFourth) {
    for (int coin = 0; coin < 4; ++coin) DataLuckyMachine::Instance().AddCoin();
    EXPECT_EQ(DataLuckyMachine::Instance().numberCoinLuckyMachine, 3);
    Load();
    EXPECT_EQ(DataLuckyMachine::Instance().numberCoinLuckyMachine, 3);
}

TEST_F(DailyRules, ARunningGameKeepsItsDayPastMidnight) {
    DataLevelManager::Instance().level = 3;
    Quests().AddValueQuest(Quest::Race, 1);
    DataDailyRWManager::Instance().ClaimToday();
    DailyDealManager::Instance().Collect(0);

    // The date changes under the running game, and quests, calendar, daily deal and special deal
    // all keep day 0. They turn to the new day only at the Load below.
    SetNow(DateTime(2029, 12, 29, 10));
    RunFor(2);
    EXPECT_EQ(Quests().dataUser.dicData.at(Quest::Race).curValue, 1);
    EXPECT_TRUE(DataDailyRWManager::Instance().ClaimToday().empty());
    EXPECT_TRUE(DailyDealManager::Instance().IsTaken(0));
    EXPECT_EQ(Deals().GetSpecialDealName(), SpecialDealName::deal1);

    Load();
    EXPECT_EQ(Quests().dataUser.dicData.at(Quest::Race).curValue, 0);
    EXPECT_FALSE(DataDailyRWManager::Instance().ClaimToday().empty());
    EXPECT_FALSE(DailyDealManager::Instance().IsTaken(0));
    EXPECT_EQ(Deals().GetSpecialDealName(), SpecialDealName::deal2);
}

// Values that these managers correct as they read them, without writing them back until their next change.
TEST_F(DailyRules, UnusableValuesGetTheirDefaultsAndTheRestIsKept) {
    using Value = PreferenceStore::Value;
    // One stored value to replace, and what must hold after the game has loaded with it.
    struct Case {
        const char* key;
        Value value;
        std::function<bool()> holds;
    };
    const auto lucky = []() -> DataLuckyMachine& { return DataLuckyMachine::Instance(); };
    const Case cases[] = {
        {"CountLuckyMachine", 9,
         [&] { return lucky().countSpinLuckyMachine == 0 && lucky().numberCoinLuckyMachine == 2; }},
        {"NumberCoinLuckyMachine", 4,
         [&] { return lucky().numberCoinLuckyMachine == 0 && lucky().countSpinLuckyMachine == 1; }},
        {"NumberCoinLuckyMachine", "3", [&] { return lucky().numberCoinLuckyMachine == 0; }},
        {"TimeLuckyMachine", R"({"TimeCountDown":"noon","LastDate":-1})",
         [&] {
             // The date falls back to the empty one, so no run counts as today's, and the
             // unreadable countdown becomes nearly the full half hour.
             return lucky().timeConfig.lastDate == DateTime() && !lucky().HasRunToday() &&
                    lucky().TimeLeft().TotalSeconds() > 1700;
         }},
        {"CountCar", "many", [] { return DataDailyRWManager::CountCar() == 1; }},
        {"DatUserQuest", R"({"DicData":{"Race":{"TypeQuest":"Moon","CurValue":3},"Moon":{"CurValue":9}}})",
         [] {
             // The key decides the kind, so Race keeps its 3 despite the wrong type inside. The
             // unknown Moon is dropped and the missing quests are filled in, giving ten.
             const DataQuest& race = Quests().dataUser.dicData.at(Quest::Race);
             return race.typeQuest == Quest::Race && race.curValue == 3 && Quests().dataUser.dicData.size() == 10;
         }},
        {"data_special_deal", R"({"DicDealPurchased":{"deal1":1,"deal7":1},"CurrentDeal":"deal9"})",
         [] {
             return Deals().GetSpecialDealName() == SpecialDealName::deal4 && Deals().data.dicDealPurchased.size() == 2;
         }},
        {"DataMasterPass", R"({"Season":3,"StartDate":"spring","EndDate":null,"IsCycleActive":true})",
         [] { return Pass().dataUser.season == 3 && Pass().HasTimeMasterPass(); }},
        {"DataMasterPass", R"({"CurrentLevel":2,"ListItemFreeRewarded":[99,1,-5]})",
         [] {
             // At level 2 with tier 1 claimed, only tier 2 is left. The entries 99 and -5 match no
             // tier and count for nothing, yet the save writes them back unchanged.
             Pass().SaveData();
             return Pass().GetFreeCanReceive().size() == 1 && !Pass().Claim(1, PassTrack::Free) &&
                    FindRecord<DataUserMasterPass>("DataMasterPass")->listItemFreeRewarded == std::vector{99, 1, -5};
         }},
    };
    // Values other than 0, so that a reset to 0 can be told from a value that was kept.
    DataLuckyMachine::Instance().numberCoinLuckyMachine = 2;
    DataLuckyMachine::Instance().countSpinLuckyMachine = 1;
    DataLuckyMachine::Instance().SaveLuckyMachine();
    Quit();
    // Taken once the game has quit, as the common start of the cases; restoring it each time keeps
    // one case's bad value out of the next.
    const PreferenceStore::Values before = stored;
    for (const Case& test : cases) {
        stored = before;
        stored[test.key] = test.value;
        ASSERT_NO_THROW(Load()) << test.key;
        EXPECT_TRUE(test.holds()) << test.key;
        Quit();
    }
}

} // namespace
} // namespace ribbon
