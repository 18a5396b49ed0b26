/*
 * Plays the opening of the campaign through proving::PlayCampaign and checks the books it keeps.
 * The stage list is tested on its own for order and boss places; the other two tests race the
 * first two stages as a pair, once spending and once not, so that the second race's record shows
 * what became of the first one's stars. SetUp loads the game data that the stages, prices and
 * wallet come from.
 */
#include <gtest/gtest.h>

#include "game/data/CarDataBaseManager.h"
#include "game/data/DataUserManager.h"
#include "game/data/MapType.h"
#include "proving/Campaign.h"
#include "support/DataTest.h"

namespace ribbon {
namespace {

class CampaignRun : public DataTest {
protected:
    void SetUp() override { Load(); }
};

TEST_F(CampaignRun, ListsEveryMapsSixStagesInOrderWithTheBossLast) {
    const std::vector<proving::CampaignStage> stages = proving::CampaignStages();
    ASSERT_EQ(stages.size() % kStagesPerMap, 0u);
    // Stops the test on an empty list, which the remainder check above would let through and on
    // which front() below is undefined.
    ASSERT_GE(stages.size(), 6u);
    for (size_t i = 0; i < stages.size(); ++i) {
        EXPECT_EQ(stages[i].number, int(i) + 1);
        EXPECT_EQ(stages[i].boss, stages[i].index == kBossStage) << stages[i].track;
    }
    EXPECT_EQ(stages.front().track, "Tracks/City/1");
}

// The first stage is won, and its stars pay for speed levels, bought in order while the wallet holds the next price.
TEST_F(CampaignRun, BanksTheStarsOfARaceAndSpendsThemOnSpeedAsFarAsTheyGo) {
    const std::vector<proving::CampaignStage> all = proving::CampaignStages();
    const std::vector<proving::CampaignRace> races = proving::PlayCampaign({all[0], all[1]}, true);
    ASSERT_EQ(races.size(), 2u);
    ASSERT_EQ(races[0].place, 0) << "the teaching stage is lost";
    EXPECT_GT(races[0].earned, 0);
    EXPECT_EQ(races[0].speedLevel, 0);

    const CarDataBaseManager& cars = CarDataBaseManager::Instance();
    int spent = 0;
    // Entry n is the price of going from level n to n + 1, so a car at level 2 has paid entries 0
    // and 1.
    for (int level = 0; level < races[1].speedLevel; ++level) spent += cars.configUpgrade.at(level).cashNeed;
    EXPECT_GT(races[1].speedLevel, 0);
    EXPECT_EQ(races[1].cash + spent, races[0].cash + races[0].earned);
    EXPECT_LT(races[1].cash, cars.configUpgrade.at(races[1].speedLevel).cashNeed) << "a level it could pay for";
    EXPECT_GT(races[1].topSpeed, races[0].topSpeed);
}

// Without spending the wallet only grows, and the car is raced as it came.
TEST_F(CampaignRun, KeepsTheCarAsItCameWhenNothingIsSpent) {
    const std::vector<proving::CampaignStage> all = proving::CampaignStages();
    const std::vector<proving::CampaignRace> races = proving::PlayCampaign({all[0], all[1]}, false);
    EXPECT_EQ(races[1].speedLevel, 0);
    EXPECT_EQ(races[1].topSpeed, races[0].topSpeed);
    EXPECT_EQ(races[1].cash, races[0].cash + races[0].earned);
    // The last race's stars are in the wallet too, though no later record shows them.
    EXPECT_EQ(DataUserManager::Instance().data.cash, races[1].cash + races[1].earned);
}

} // namespace
} // namespace ribbon
