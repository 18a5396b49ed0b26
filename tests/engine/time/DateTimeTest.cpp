/*
 * Checks calendar arithmetic, clamping to the years 1 to 9999, and the strict reading of ISO text.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

namespace ribbon {
namespace {

TEST(DateTimeTest, CountsTicksFromTheYearOneAcrossLeapDaysAndYearEnds) {
    // A tick is 100 ns: 719,162 days of 86,400 s, times ten million. The cases below cross a leap
    // day and a year's end.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2028, 2, 28, 23).AddSeconds(3600).ToIso(), "2028-02-29T00:00:00");
    EXPECT_EQ(DateTime(2030, 12, 31, 18).AddDays(1).Date(), DateTime(2031, 1, 1));
}

TEST(DateTimeTest, StaysInsideTheCalendarAndRefusesImpossibleDates) {
    EXPECT_EQ(DateTime(-5).Year(), 1);
    EXPECT_EQ(DateTime(INT64_MAX).AddDays(1).Year(), 9999);
    EXPECT_EQ(DateTime::ParseIso("2030-01-15T12:00:01"), DateTime(2030, 1, 15, 12, 0, 1));
    for (const char* text : {"", "2030-02-30T00:00:00", "2030-01-15T25:00:00", "tomorrow"}) {
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
    }
}

} // namespace
} // namespace ribbon
