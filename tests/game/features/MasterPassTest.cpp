// The season pass's rules over time: the experience of races, tiers bought with cash, claims that pay once, and the
// ended season's rewards, which no turn of the calendar or of the clock may take away.

#include "engine/data/StoredRecord.h"
#include "game/data/DataUserManager.h"
#include "game/features/masterpass/DataMasterPass.h"
#include "support/DataTest.h"
#include "support/TimeZone.h"

namespace ribbon {
namespace {

class MasterPass : public DataTest {
protected:
    void SetUp() override { LoadAt(DateTime(2030, 1, 15, 12)); }

    static DataMasterPass& Pass() { return DataMasterPass::Instance(); }
    static DataUserMasterPass& Season() { return Pass().dataUser; }
    static DataUser& Wallet() { return DataUserManager::Instance().data; }

    /// A season dated from `start` for 30 days, on tier 3 with the first free reward taken.
    static void SeasonOnTierThree(DateTime start) {
        Season() = {};
        Season().startDate = start;
        Season().endDate = start.AddDays(DataUserMasterPass::kSeasonDays);
        Season().currentLevel = 3;
        Season().listItemFreeRewarded = {1};
        Pass().SaveData();
    }
};

TEST_F(MasterPass, ExperienceRaisesATierAtEachThresholdAndIsStoredAtOnce) {
    struct Case {
        const char* what;
        int tier, xp, gain;
        int wantTier, wantXp, wantReached;
    };
    const int first = Pass().XPNeeded(0);
    const int second = Pass().XPNeeded(1);
    const Case cases[] = {
        {"short of the threshold", 0, 0, first - 1, 0, first - 1, 0},
        {"exactly to it", 0, 10, first - 10, 1, 0, 1},
        {"past two at once", 0, 0, first + second + 5, 2, 5, 2},
        // The last tier's bar fills against its own need and starts again; the tier stays.
        {"on the last tier", 30, Pass().XPNeeded(30) - 10, 25, 30, 15, 0},
        {"into the last tier", 29, Pass().XPNeeded(29) - 1, 1, 30, 0, 1},
    };
    for (const Case& c : cases) {
        Season().currentLevel = c.tier;
        Season().currentXP = c.xp;
        Pass().isNextLevelEndGame = false;
        EXPECT_EQ(Pass().AddExperience(c.gain), c.wantReached) << c.what;
        EXPECT_EQ(Pass().isNextLevelEndGame, c.wantReached > 0) << c.what;
        const auto stored = FindRecord<DataUserMasterPass>("DataMasterPass");
        ASSERT_TRUE(stored) << c.what;
        EXPECT_EQ(stored->currentLevel, c.wantTier) << c.what;
        EXPECT_EQ(stored->currentXP, c.wantXp) << c.what;
    }
}

TEST_F(MasterPass, ATierIsBoughtForWhatItLacksWithTheCashAndTheTierStoredTogether) {
    Season().currentXP = 40;
    const int price = Pass().XPNeeded() - 40;
    EXPECT_EQ(Pass().NextTierPrice(), price);
    Wallet().cash = price - 1;
    EXPECT_FALSE(Pass().BuyNextTier());
    EXPECT_EQ(Season().currentLevel, 0);

    Wallet().cash = price + 5;
    EXPECT_TRUE(Pass().BuyNextTier());
    // The game ends in the very frame of the purchase: both halves of it were stored.
    Quit();
    Load();
    EXPECT_EQ(Wallet().cash, 5);
    EXPECT_EQ(Season().currentLevel, 1);
    EXPECT_EQ(Season().currentXP, 0);

    Season().currentLevel = DataMasterPass::countItem;
    Wallet().cash = 100000;
    EXPECT_FALSE(Pass().BuyNextTier()) << "the last tier has no next";
    EXPECT_EQ(Wallet().cash, 100000);
}

TEST_F(MasterPass, EachRewardPaysOnceOnItsOpenTrack) {
    Season().currentLevel = 2;
    const int cash = Wallet().cash;
    EXPECT_TRUE(Pass().Claim(1, PassTrack::Free));
    EXPECT_FALSE(Pass().Claim(1, PassTrack::Free));
    EXPECT_FALSE(Pass().Claim(3, PassTrack::Free)) << "a tier not reached";
    EXPECT_FALSE(Pass().Claim(2, PassTrack::Purchase)) << "the premium track is closed";
    EXPECT_EQ(Wallet().cash, cash + Pass().dataConfig[0].itemFree.amount);

    Pass().OpenPremium();
    Pass().ClaimAll(PassTrack::Purchase);
    Pass().ClaimAll(PassTrack::Purchase);
    EXPECT_EQ(Season().listItemPurChaseRewarded, (std::vector{1, 2}));
    EXPECT_EQ(Wallet().cash, cash + Pass().dataConfig[0].itemFree.amount + Pass().dataConfig[1].itemPurchase.amount);
}

TEST_F(MasterPass, TheEndedSeasonsRewardsOutlastEveryTurnOfTheClock) {
    struct Case {
        const char* what;
        const char* zone;
        DateTime start;            ///< of the season, local
        std::vector<double> steps; ///< seconds by which the wall clock moves, one question after each
    };
    constexpr double kHour = 3600;
    constexpr double kDay = 24 * kHour;
    const Case cases[] = {
        {"over a month's end", "UTC", {2030, 4, 1}, {29 * kDay, kDay, kDay, 10 * kDay}},
        {"over a year's end", "UTC", {2030, 12, 1}, {29 * kDay + 23 * kHour, kHour, kHour, 40 * kDay}},
        {"a leap February", "UTC", {2032, 2, 1}, {29 * kDay, kDay, kDay, kDay}},
        // The clocks go forward at 02:00 on the morning the season ends, and back an hour on the autumn night.
        {"into summer time", "Europe/Berlin", {2030, 3, 1}, std::vector<double>(60, kHour)},
        {"into winter time", "Europe/Berlin", {2030, 9, 27, 2, 30}, std::vector<double>(80, 10 * 60)},
        {"a clock set back", "UTC", {2030, 1, 1}, {31 * kDay, -40 * kDay, 60 * kDay, -400 * kDay, 800 * kDay}},
    };
    for (const Case& c : cases) {
        const TimeZone zone(c.zone);
        SetNow(c.start.AddDays(29));
        SeasonOnTierThree(c.start);
        // The walks through summer and winter time start a few hours before the season's end.
        if (std::string(c.zone) != "UTC") SetNow(c.start.AddDays(30) + TimeSpan::FromSeconds(-6 * kHour));
        for (const double step : c.steps) {
            MoveClock(step);
            Pass().CheckNoti();
            Pass().HasTimeMasterPass();
            ASSERT_EQ(Season().season, 1) << c.what << " at " << DateTime::Now().ToIso();
            ASSERT_EQ(Pass().GetFreeCanReceive().size(), 2u) << c.what;
        }
        EXPECT_FALSE(Season().isCycleActive) << c.what;
        EXPECT_TRUE(Pass().AreSeasonRewardsDue()) << c.what;

        // Handed out, they let the next season begin once the month is another than the season's first.
        const DataUser before = Wallet();
        Pass().ClaimAll(PassTrack::Free);
        EXPECT_EQ(Wallet().nitro, before.nitro + Pass().dataConfig[1].itemFree.amount) << c.what;
        EXPECT_EQ(Wallet().expCar, before.expCar + Pass().dataConfig[2].itemFree.amount) << c.what;
        SetNow(c.start.AddDays(70));
        EXPECT_TRUE(Pass().HasTimeMasterPass()) << c.what;
        EXPECT_EQ(Season().season, 2) << c.what;
        EXPECT_EQ(Season().currentLevel, 0) << c.what;
    }
}

TEST_F(MasterPass, ASeasonEndsOnceAtItsLocalEndAcrossADaylightSavingChange) {
    const TimeZone zone("Europe/Berlin");
    // Begun in the hour that the autumn night repeats, a season ends in that hour too.
    const DateTime start(2030, 9, 27, 2, 30);
    SetNow(start);
    Season() = {};
    Season().startDate = start;
    Season().endDate = start.AddDays(DataUserMasterPass::kSeasonDays);
    Season().currentLevel = 0;
    SetNow(DateTime(2030, 10, 27, 1, 0));
    int changes = 0;
    bool wasRunning = true;
    for (int minute = 0; minute < 4 * 60; minute += 5) {
        const bool isRunning = Pass().HasTimeMasterPass();
        if (isRunning != wasRunning) ++changes;
        wasRunning = isRunning;
        MoveClock(5 * 60);
    }
    // It ends, and, being of another month than September, the October season begins at the next question.
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(wasRunning);
    EXPECT_EQ(Season().season, 2);
    EXPECT_EQ(Season().startDate, DateTime(2030, 10, 1));
}

} // namespace
} // namespace ribbon
