// The login calendar across the awkward nights of the calendar: a month's and a year's end, February, both changes of
// summer time, and a clock set back and put right. A new day moves the calendar on once and is paid once; nothing
// else is.

#include "game/features/dailyreward/DataDailyRWManager.h"
#include "support/DataTest.h"
#include "support/TimeZone.h"

namespace ribbon {
namespace {

class DailyRewardDates : public DataTest {
protected:
    void SetUp() override { stored["FirstOpen"] = int64_t{1}; }

    static DataDailyRWManager& Calendar() { return DataDailyRWManager::Instance(); }
};

TEST_F(DailyRewardDates, ANewLocalDayMovesTheWeekOnOnceAndPaysOnce) {
    struct Case {
        const char* night;
        const char* zone;
        DateTime claimed; ///< local time of the first start, whose day is claimed
        DateTime next;    ///< of the next start
        int cell; ///< today's cell at the next start: 1 for the next day, 0 for a day missed, -1 for the same day
    };
    const Case cases[] = {
        {"a month's end", "UTC", {2030, 1, 31, 23, 50}, {2030, 2, 1, 0, 10}, 1},
        {"a year's end", "UTC", {2030, 12, 31, 23, 59}, {2031, 1, 1, 0, 1}, 1},
        {"February of a common year", "UTC", {2030, 2, 28, 12}, {2030, 3, 1, 12}, 1},
        {"February of a leap year, a day missed", "UTC", {2028, 2, 28, 12}, {2028, 3, 1, 12}, 0},
        {"the night the clocks go forward", "Europe/Berlin", {2030, 3, 30, 23, 30}, {2030, 3, 31, 23, 30}, 1},
        {"the short day after it", "Europe/Berlin", {2030, 3, 31, 1, 50}, {2030, 4, 1, 0, 5}, 1},
        {"the night the clocks go back", "Europe/Berlin", {2030, 10, 26, 23}, {2030, 10, 27, 23, 30}, 1},
        {"the hour that comes twice", "Europe/Berlin", {2030, 10, 27, 1, 30}, {2030, 10, 27, 2, 30}, -1},
        {"the far side of the world", "Pacific/Auckland", {2030, 12, 31, 23}, {2031, 1, 1, 1}, 1},
    };
    for (const Case& c : cases) {
        const TimeZone zone(c.zone);
        Quit();
        stored.erase("data_daily_reward_new2");
        LoadAt(c.claimed);
        ASSERT_EQ(Calendar().data.countCollect, 0) << c.night;
        ASSERT_FALSE(Calendar().ClaimToday().empty()) << c.night;

        LoadAt(c.next);
        const bool isNewDay = c.cell >= 0;
        EXPECT_EQ(Calendar().data.countCollect, std::max(c.cell, 0)) << c.night;
        EXPECT_EQ(Calendar().CanRewardDaily(), isNewDay) << c.night;
        EXPECT_EQ(Calendar().ClaimToday().empty(), !isNewDay) << c.night;
        EXPECT_TRUE(Calendar().ClaimToday().empty()) << c.night << ": paid twice";

        // Started again later the same day, it has nothing more to give.
        LoadAt(c.next.AddSeconds(60));
        EXPECT_FALSE(Calendar().CanRewardDaily()) << c.night;
        EXPECT_TRUE(Calendar().ClaimToday().empty()) << c.night;
    }
}

TEST_F(DailyRewardDates, AClockSetBackNeitherPaysADayTwiceNorLosesTheNext) {
    const DateTime day1{2030, 1, 10, 12};
    LoadAt(day1);
    ASSERT_FALSE(Calendar().ClaimToday().empty());
    LoadAt(day1.AddDays(1));
    ASSERT_EQ(Calendar().data.countCollect, 1);

    // Set back a week before today's claim: today's cell waits and is paid once, there or after the clock is right.
    LoadAt(day1.AddDays(-6));
    EXPECT_EQ(Calendar().data.countCollect, 1);
    EXPECT_FALSE(Calendar().ClaimToday().empty());
    LoadAt(day1.AddDays(1).AddSeconds(3600));
    EXPECT_EQ(Calendar().data.countCollect, 1);
    EXPECT_FALSE(Calendar().CanRewardDaily());
    EXPECT_TRUE(Calendar().ClaimToday().empty());

    // Set back after the claim: nothing to take again, and the next true day follows on.
    LoadAt(day1);
    EXPECT_TRUE(Calendar().ClaimToday().empty());
    LoadAt(day1.AddDays(2));
    EXPECT_EQ(Calendar().data.countCollect, 2);
    EXPECT_FALSE(Calendar().ClaimToday().empty());
}

} // namespace
} // namespace ribbon
