#include "game/raceflow/RaceTime.h"

#include <gtest/gtest.h>

namespace ribbon {
namespace {

TEST(RaceTime, TheClockCutsEachPartAndTheResultsRoundBeforeTheySplit) {
    struct Case {
        float seconds;
        const char* clock;
        const char* finish;
    };
    const Case cases[] = {
        {0, "00:00:00", "00:00.00"},
        {75.5f, "01:15:50", "01:15.50"},
        // Rounded first, a time just short of a minute is a minute; cut, as the clock is, it is not.
        {59.996f, "00:59:99", "01:00.00"},
        {9.999f, "00:09:99", "00:10.00"},
        {61.004f, "01:01:00", "01:01.00"},
        {3725.25f, "62:05:25", "62:05.25"},
        {-1, "00:00:00", "00:00.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatRaceClock(c.seconds), c.clock) << c.seconds;
        EXPECT_EQ(FormatFinishTime(c.seconds), c.finish) << c.seconds;
    }
}

} // namespace
} // namespace ribbon
