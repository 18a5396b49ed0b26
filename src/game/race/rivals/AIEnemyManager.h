#pragma once

#include "game/core/SingletonAbstract.h"
#include "game/race/rivals/DataAIvsObstacles.h"

namespace ribbon {

/// The rivals' tunings, from content/Race/AIEnemyManager.
struct RivalTiers {
    std::vector<ListDataAIvsObstacles> listAIvsObs; ///< by tier, from the weakest
    ListDataAIvsObstacles aIvsObsBossMap_1;         ///< the first map's boss, by its boss-play count
    ListDataAIvsObstacles aIvsObsBossMap_2;         ///< the second map's
    ListDataAIvsObstacles aIvsObsBoss;              ///< every later map's

    void Describe(Fields& fields);
};

/// Hands every rival of the race being prepared a tuning. The tunings come in six tiers, from the weakest (0) to the
/// strongest (5); a stage deals five tiers, by its number in the campaign (a kart race by the kart stage counter), and
/// each rival draws one of them without replacement and then one tuning of that tier. A boss has tunings of its own.
///
class AIEnemyManager : public SingletonAbstract<AIEnemyManager> {
public:
    static constexpr int kTierCount = 6;
    /// The tier of a rival for which no tier is left.
    static constexpr int kFallbackTier = 2;

    explicit AIEnemyManager(Node& node);

    /// Deals the tiers of the current stage, for a normal race.
    void CreateNewDataDifficult();
    /// Deals the tiers of the stored kart stage counter, for a kart race.
    void CreateDataDifficultSuperKart();
    /// The tuning of the next rival, drawn from what was dealt.
    const DataAIvsObstacles& GetDifficult();
    /// The tuning of the boss of the current map, by how often it has been raced.
    const DataAIvsObstacles& GetDifficultBoss() const;
    const DataAIvsObstacles& GetDifficultBoss(int mapId, int countPlayMapBoss) const;

    /// The five tiers that a campaign stage deals, by its number from 1.
    static std::vector<int> TiersOfStage(int stageNumber);
    /// The five tiers that a kart race deals, by the kart stage counter.
    static std::vector<int> TiersOfKartStage(int counter);

    const RivalTiers& tiers;
    int level = 0;                  ///< the kart stage counter of the last kart race dealt
    std::vector<int> dataDifficult; ///< the tiers still to hand out
};

} // namespace ribbon
