// The shop's daily deal and the special deals across the calendar's edges, summer time and a clock that is moved: the
// bundles renew on a new day and only then, the special deals take turns by the day, and a bought one never returns.

#include "game/features/shop/DailyDealManager.h"
#include "game/features/specialdeals/DataSpecialDealManager.h"
#include "support/DataTest.h"
#include "support/TimeZone.h"

namespace ribbon {
namespace {

class DealDays : public DataTest {
protected:
    static DailyDealManager& Daily() { return DailyDealManager::Instance(); }
    static DataSpecialDealManager& Deals() { return DataSpecialDealManager::Instance(); }
};

/// A start at `played`, and the next at `restarted`.
struct Restart {
    const char* zone;
    DateTime played;
    DateTime restarted;
    bool isNewDay;
};

const Restart kRestarts[] = {
    {"UTC", DateTime(2030, 1, 15, 9), DateTime(2030, 1, 15, 23, 58), false},
    {"UTC", DateTime(2030, 1, 31, 23, 59), DateTime(2030, 2, 1, 0, 0, 1), true},
    {"UTC", DateTime(2030, 12, 31, 23, 50), DateTime(2031, 1, 1, 0, 10), true},
    // Into summer time the night loses an hour, and out of it gains one that comes twice.
    {"Europe/Berlin", DateTime(2030, 3, 31, 1, 30), DateTime(2030, 3, 31, 3, 30), false},
    {"Europe/Berlin", DateTime(2030, 3, 30, 23, 30), DateTime(2030, 3, 31, 3, 1), true},
    {"Europe/Berlin", DateTime(2030, 10, 27, 2, 30), DateTime(2030, 10, 27, 2, 10), false},
    {"Europe/Berlin", DateTime(2030, 10, 26, 23, 50), DateTime(2030, 10, 27, 2, 30), true},
    // A clock set back keeps the day that was played.
    {"UTC", DateTime(2030, 1, 15, 12), DateTime(2030, 1, 12, 9), false},
    {"UTC", DateTime(2030, 1, 1, 0, 30), DateTime(2029, 12, 31, 23), false},
};

TEST_F(DealDays, TheBundlesAndTheSpecialDealChangeOnANewDayAndOnlyThen) {
    for (const Restart& c : kRestarts) {
        SCOPED_TRACE(c.played.ToIso() + " to " + c.restarted.ToIso() + " in " + c.zone);
        const TimeZone zone(c.zone);
        Quit();
        stored.erase("data_daily_deal");
        stored.erase("data_special_deal");
        LoadAt(c.played);
        for (const int bundle : {0, 1, 2, 3}) ASSERT_TRUE(Daily().Collect(bundle));
        const SpecialDealName deal = Deals().GetSpecialDealName();

        Quit();
        LoadAt(c.restarted);
        EXPECT_EQ(Daily().CountTaken(), c.isNewDay ? 0 : 4);
        EXPECT_EQ(Daily().isNoti, c.isNewDay);
        EXPECT_EQ(Deals().GetSpecialDealName() != deal, c.isNewDay);
        // A second start on the same day changes nothing more.
        Quit();
        LoadAt(c.restarted + TimeSpan::FromSeconds(1));
        EXPECT_EQ(Daily().CountTaken(), c.isNewDay ? 0 : 4);
        EXPECT_EQ(Deals().GetSpecialDealName() != deal, c.isNewDay);
    }
}

TEST_F(DealDays, ABoughtDealNeverComesBackWhateverTheClockDoes) {
    using enum SpecialDealName;
    LoadAt(DateTime(2030, 1, 30, 22));
    ASSERT_EQ(Deals().GetSpecialDealName(), deal1);
    ASSERT_TRUE(Deals().TakeDeal(deal1));

    // Days forward over a month's end, back before the purchase, and forward again, with home's check minutes later.
    for (const DateTime start : {DateTime(2030, 1, 30, 22, 2), DateTime(2030, 1, 31, 9), DateTime(2030, 2, 1, 0, 5),
                                 DateTime(2030, 1, 20, 12), DateTime(2030, 2, 3, 18)}) {
        Quit();
        LoadAt(start);
        Deals().GetCurrentDeal();
        EXPECT_NE(Deals().GetSpecialDealName(), deal1) << start.ToIso();
        MoveClock(200);
        Deals().GetCurrentDeal();
        EXPECT_EQ(Deals().GetSpecialDealName(), deal2) << start.ToIso();
        EXPECT_FALSE(Deals().TakeDeal(deal1));
    }

    ASSERT_TRUE(Deals().TakeDeal(deal2));
    for (const DateTime start : {DateTime(2030, 2, 4, 8), DateTime(2031, 1, 1, 0, 1), DateTime(2030, 1, 1, 12)}) {
        Quit();
        LoadAt(start);
        MoveClock(600);
        Deals().GetCurrentDeal();
        EXPECT_EQ(Deals().GetSpecialDealName(), deal4) << start.ToIso();
    }
}

} // namespace
} // namespace ribbon
