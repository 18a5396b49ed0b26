/*
 * Loads the shipped rival tunings and checks that each has its handling and that the tiers are
 * ordered by added top speed. The managers are added to a temporary node, which is destroyed at
 * the end.
 */
#include "engine/data/Resources.h"
#include "game/race/rivals/AIDifficultManager.h"
#include "game/race/rivals/AIEnemyManager.h"
#include "support/ContentCheck.h"

namespace ribbon {

TEST_F(ContentCheck, EveryRivalTuningLoadsWithItsHandlingAndTheTiersGrowStronger) {
    Node& node = Scenes().Kept().Root().AddChild("Rivals");
    const AIEnemyManager& manager = node.Add<AIEnemyManager>();
    EXPECT_FALSE(node.Add<AIDifficultManager>().carMovementParameters.empty());
    const RivalTiers& tiers = manager.tiers;
    for (const ListDataAIvsObstacles* list : {&tiers.aIvsObsBossMap_1, &tiers.aIvsObsBossMap_2, &tiers.aIvsObsBoss}) {
        for (int i = 0; i < list->Count(); ++i)
            EXPECT_TRUE(list->At(i).movementParameters) << list->dataAIvsObstacles[i];
    }
    // A stronger tier's slowest rival is at least as fast as a weaker tier's fastest.
    float weakerFastest = -1000;
    // Tiers are compared by range, carrying each one's fastest on to the next. If a tier adds -10
    // to 5, the next must start at 5 or more; the -1000 start lets the first tier pass.
    for (int tier = 0; tier < AIEnemyManager::kTierCount; ++tier) {
        float slowest = 1000, fastest = -1000;
        for (int i = 0; i < tiers.listAIvsObs[tier].Count(); ++i) {
            const DataAIvsObstacles& tuning = tiers.listAIvsObs[tier].At(i);
            EXPECT_TRUE(tuning.movementParameters);
            // Both distances are negative behind the player, so the smaller is farther back: -250
            // lies beyond -60.
            EXPECT_LT(tuning.distanceToTeleportToBehindPlayer, tuning.distanceAddSpeed.min)
                << tiers.listAIvsObs[tier].dataAIvsObstacles[i] << ": a rival jumps only once the catch-up has failed";
            slowest = std::min(slowest, tuning.valueAddMaxSpeed);
            fastest = std::max(fastest, tuning.valueAddMaxSpeed);
        }
        EXPECT_GE(slowest, weakerFastest) << "tier " << tier;
        weakerFastest = fastest;
    }
    node.Destroy();
}

} // namespace ribbon
