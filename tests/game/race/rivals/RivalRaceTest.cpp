#include <fmt/format.h>
#include <fmt/ranges.h>

#include "proving/RivalRace.h"
#include "support/DataTest.h"

namespace ribbon {
namespace {

constexpr const char* kProving = "Tracks/Test/Proving";

class RivalRaces : public DataTest {
protected:
    void SetUp() override { Load(); }
};

// Two laps of the proving track, with its loop, jump and steep banks, until 3 s after the player's finish, as the game
// runs a race before its results. Against the weakest fields the player's car wins, and the rivals, far behind, must
// only keep racing; the strongest field beats it to the line, every rival of it.
TEST_F(RivalRaces, FiveRivalsRaceTheProvingTrackToTheEndWithoutDyingAgainAndAgain) {
    struct Field {
        std::vector<int> tiers;
        int finished; ///< at the least, the player's car among them
    };
    for (const auto& [tiers, finished] :
         {Field{{0, 0, 0, 1, 1}, 1}, Field{{0, 0, 1, 2, 3}, 1}, Field{{3, 4, 5, 5, 5}, 6}}) {
        for (int race = 0; race < 2; ++race) {
            const proving::RivalRaceReport report = proving::RunRivalRace({.track = kProving, .tiers = tiers});
            const std::string field = fmt::format("tiers {}, race {}", fmt::join(tiers, " "), race);
            EXPECT_EQ(report.cars, 6) << field;
            EXPECT_GE(report.place, 0) << field << ": the player's car never finished";
            EXPECT_GE(report.finished, finished) << field;
            EXPECT_EQ(report.repeatedDeaths, 0) << field;
        }
    }
}

TEST_F(RivalRaces, ABossRacesTheProvingTrackAlone) {
    const proving::RivalRaceReport report = proving::RunRivalRace({.track = kProving, .boss = true, .bossMap = 2});
    EXPECT_EQ(report.cars, 2);
    EXPECT_EQ(report.finished, 2);
}

} // namespace
} // namespace ribbon
