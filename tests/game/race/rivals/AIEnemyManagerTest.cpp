/*
 * Checks how rivals get their tuning: a stage or the kart counter decides five tiers, and a draw
 * then picks one tuning from a dealt tier. The manager keeps the dealt tiers in dataDifficult; a
 * create call fills it and each GetDifficult takes one out, so tests deal before they draw, and a
 * draw from the empty list gives a fixed fallback. Boss tunings bypass the deal and are chosen by
 * map and by the number of times raced.
 */
#include "engine/data/PreferenceStore.h"
#include "game/data/DataMapManager.h"
#include "game/race/rivals/AIEnemyManager.h"
#include "support/DataTest.h"

namespace ribbon {
namespace {

/// The rivals' tiers, as content/Race/AIEnemyManager has them, with the campaign at its first stage.
class RivalTiersTest : public DataTest {
protected:
    void SetUp() override {
        Load();
        manager = &Scenes().Kept().Root().AddChild("Rivals").Add<AIEnemyManager>();
        Step();
    }

    /// The tier of a tuning that a draw gave.
    int TierOf(const DataAIvsObstacles& tuning) const {
        // Compares addresses, not values, so two tiers holding equal numbers are still told apart.
        // It depends on the draw returning a reference into the manager's own lists; anything
        // else, such as a copy or a boss tuning, gives -1.
        const std::vector<ListDataAIvsObstacles>& tiers = manager->tiers.listAIvsObs;
        for (int tier = 0; tier < std::ssize(tiers); ++tier) {
            for (int i = 0; i < tiers[tier].Count(); ++i) {
                if (&tiers[tier].At(i) == &tuning) return tier;
            }
        }
        return -1;
    }

    /// The tiers of five draws, from the weakest.
    std::vector<int> DrawFive() {
        // Uses up a whole deal, so one has to be made before each call. The result is sorted
        // because the order of the draws is random.
        std::vector<int> drawn;
        for (int rival = 0; rival < 5; ++rival) drawn.push_back(TierOf(manager->GetDifficult()));
        std::ranges::sort(drawn);
        return drawn;
    }

    AIEnemyManager* manager = nullptr;
};

TEST_F(RivalTiersTest, EachStageDealsItsFiveTiers) {
    // Expected for stages 6 and 12, for those tried from 18 upwards, and for numbers below the
    // first stage.
    const std::vector<int> strongest{3, 4, 5, 5, 5};
    const std::pair<std::vector<int>, std::vector<int>> table[] = {
        {{1, 2}, {0, 0, 0, 1, 1}},
        {{3, 4, 5}, {0, 0, 1, 2, 3}},
        {{7, 8, 9}, {0, 1, 1, 2, 3}},
        {{10, 11}, {2, 2, 3, 3, 4}},
        {{13, 14, 15}, {2, 3, 3, 3, 4}},
        {{16, 17}, {1, 3, 3, 4, 4}},
        {{6, 12, 18, 19, 36, 99}, strongest},
        {{0, -1}, strongest},
    };
    for (const auto& [stages, tiers] : table) {
        for (const int stage : stages) {
            std::vector<int> dealt = AIEnemyManager::TiersOfStage(stage);
            // Only the mix of tiers matters here, not the order in which they are dealt.
            std::ranges::sort(dealt);
            EXPECT_EQ(dealt, tiers) << "stage " << stage;
        }
    }
}

TEST_F(RivalTiersTest, TheKartCounterDealsItsTiersAndNoCounterTheStrongest) {
    // Each pair holds both ends of a band, so a limit that shifts by one shows up. The lists are
    // compared unsorted, so here the order counts as well.
    const std::pair<std::vector<int>, std::vector<int>> table[] = {
        {{-3, 0}, {3, 4, 5, 5, 5}},  {{1, 5}, {2, 2, 3, 3, 4}},   {{6, 10}, {2, 3, 3, 3, 4}},
        {{11, 20}, {3, 3, 4, 4, 5}}, {{21, 60}, {3, 4, 5, 5, 5}},
    };
    for (const auto& [counters, tiers] : table) {
        for (const int counter : counters) EXPECT_EQ(AIEnemyManager::TiersOfKartStage(counter), tiers) << counter;
    }

    // With no stored value the counter reads as 0, which belongs to the band for no counter. The 7
    // stored afterwards falls in the band from 6 to 10.
    Prefs().DeleteKey("LevelSuperKart");
    manager->CreateDataDifficultSuperKart();
    EXPECT_EQ(manager->level, 0);
    EXPECT_EQ(DrawFive(), (std::vector<int>{3, 4, 5, 5, 5})) << "never stored";
    Prefs().SetInt("LevelSuperKart", 7);
    manager->CreateDataDifficultSuperKart();
    EXPECT_EQ(manager->level, 7);
    EXPECT_EQ(DrawFive(), (std::vector<int>{2, 3, 3, 3, 4}));
}

TEST_F(RivalTiersTest, FiveRivalsDrawTheCurrentStagesTiersOnceEachAndASixthTheFallback) {
    // A reference to the live record, so that changing currentMapIndex below is seen by the next
    // deal. The index counts from 0: index 2 is stage 3.
    MapDataUser& progress = DataMapManager::Instance().GetCurrentMapDataUser();
    for (const auto& [index, tiers] : {std::pair{0, std::vector<int>{0, 0, 0, 1, 1}}, {2, {0, 0, 1, 2, 3}}}) {
        progress.currentMapIndex = index;
        // Draws differ from race to race; what each race deals does not.
        for (int race = 0; race < 20; ++race) {
            manager->CreateNewDataDifficult();
            EXPECT_EQ(DrawFive(), tiers) << "stage " << index + 1;
            EXPECT_TRUE(manager->dataDifficult.empty());
            // With the deal used up, the draw falls back to the first tuning of tier 2, whatever
            // the stage.
            EXPECT_EQ(&manager->GetDifficult(), &manager->tiers.listAIvsObs[2].At(0)) << "a sixth rival";
        }
    }
}

TEST_F(RivalTiersTest, EveryTuningOfATierIsRaced) {
    std::map<const DataAIvsObstacles*, int> raced;
    for (int race = 0; race < 200; ++race) {
        // Filling the deal by hand with a single tier makes all 1000 draws come from it.
        manager->dataDifficult = {4, 4, 4, 4, 4};
        for (int rival = 0; rival < 5; ++rival) ++raced[&manager->GetDifficult()];
    }
    const ListDataAIvsObstacles& tier = manager->tiers.listAIvsObs[4];
    ASSERT_EQ(raced.size(), size_t(tier.Count()));
    // An even share is 1000 divided by the number of tunings, and half of that is asked for. With
    // four tunings, each would have to turn up more than 125 times.
    for (const auto& [tuning, count] : raced) EXPECT_GT(count, 1000 / tier.Count() / 2);
}

TEST_F(RivalTiersTest, ABossRacesTheEntryOfItsMapByTheTimesItHasBeenRaced) {
    const RivalTiers& tiers = manager->tiers;
    const struct {
        int map;
        int count;
        // A reference, so that the address comparison below meets the manager's own entries and
        // not copies.
        const ListDataAIvsObstacles& list;
        int entry;
    } table[] = {
        {0, 0, tiers.aIvsObsBossMap_1, 0},
        {0, 1, tiers.aIvsObsBossMap_1, 1},
        {0, 40, tiers.aIvsObsBossMap_1, tiers.aIvsObsBossMap_1.Count() - 1},
        {0, -2, tiers.aIvsObsBossMap_1, 0},
        {1, 0, tiers.aIvsObsBossMap_2, 0},
        {2, 0, tiers.aIvsObsBoss, 0},
        {5, 9, tiers.aIvsObsBoss, tiers.aIvsObsBoss.Count() - 1},
    };
    // Maps 0 and 1 have lists of their own and the others tried share a third. The count is the
    // index, held within the list: -2 gives the first entry and 40 the last.
    for (const auto& [map, count, list, entry] : table) {
        EXPECT_EQ(&manager->GetDifficultBoss(map, count), &list.At(entry)) << "map " << map << ", raced " << count;
    }

    // Without arguments the map and the count come from the current record; the campaign stands at
    // its first map, hence the first list.
    DataMapManager::Instance().GetCurrentMapDataUser().countPlayMapBoss = 1;
    EXPECT_EQ(&manager->GetDifficultBoss(), &tiers.aIvsObsBossMap_1.At(1)) << "the current map, by its record";
}

} // namespace
} // namespace ribbon
