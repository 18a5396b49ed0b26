#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "proving/Sweep.h"

namespace ribbon {
namespace {

// Bots at top speeds from 150 to 360 km/h, with nitro and pads on top, through every proving track. The long form of
// this is the program race-sweep.
TEST(ProvingSweep, EveryCarFinishesWithoutFallingThroughStickingOrDyingAgainAndAgain) {
    for (const proving::Sketch& sketch : proving::All()) {
        for (const uint64_t seed : {11, 12}) {
            const Engine engine({.seed = seed});
            const proving::RunReport report = proving::RunRace(sketch, seed);
            const std::string told = proving::Describe(report);
            EXPECT_EQ(report.finished, report.cars) << told;
            EXPECT_EQ(int(report.underRoad.size()), 0) << told;
            EXPECT_EQ(report.repeatedDeaths, 0) << told;
            EXPECT_TRUE(std::ranges::none_of(report.deaths, [](const auto& death) { return death.cause == "stuck"; }))
                << told;
            EXPECT_GT(report.fastest, 320) << told;
        }
    }
}

TEST(ProvingSweep, OneSeedGivesOneRace) {
    const auto race = [](uint64_t seed) {
        const Engine engine({.seed = seed});
        return proving::RunRace(proving::Circuit(), seed);
    };
    const proving::RunReport first = race(5);
    const proving::RunReport again = race(5);
    ASSERT_EQ(first.finishTimes.size(), 6u);
    EXPECT_EQ(first.finishTimes, again.finishTimes);
    EXPECT_EQ(first.fastest, again.fastest);
    EXPECT_NE(race(6).finishTimes, first.finishTimes);
}

} // namespace
} // namespace ribbon
