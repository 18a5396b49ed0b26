#include <fmt/format.h>
#include <fmt/ranges.h>

#include "proving/RivalRace.h"
#include "support/DataTest.h"

namespace ribbon {
namespace {

class RivalRaces : public DataTest {
protected:
    void SetUp() override { Load(); }
};

// Two laps of the proving circuit, with its loop, jump, steep banks and bumps, against the weakest field and the
// strongest, whose rivals catch up, are held back, jump forward and dodge one another.
TEST_F(RivalRaces, FiveRivalsRaceTheProvingCircuitAndAllFinishWithoutDyingAgainAndAgain) {
    for (const std::vector<int>& tiers : {std::vector<int>{0, 0, 0, 1, 1}, {3, 4, 5, 5, 5}}) {
        for (int race = 0; race < 2; ++race) {
            const proving::RivalRaceReport report =
                proving::RunRivalRace({.sketch = proving::Circuit(), .tiers = tiers});
            const std::string field = fmt::format("tiers {}, race {}", fmt::join(tiers, " "), race);
            EXPECT_EQ(report.cars, 6) << field;
            EXPECT_EQ(report.finished, 6) << field;
            EXPECT_EQ(report.repeatedDeaths, 0) << field;
        }
    }
}

TEST_F(RivalRaces, ABossRacesTheProvingCircuitAlone) {
    const proving::RivalRaceReport report =
        proving::RunRivalRace({.sketch = proving::Circuit(), .boss = true, .bossMap = 2});
    EXPECT_EQ(report.cars, 2);
    EXPECT_EQ(report.finished, 2);
}

} // namespace
} // namespace ribbon
