/*
 * Turns a stage number or a kart counter into a hand of five tiers, and that hand into one tuning
 * per rival. One of the two `CreateDataDifficult` style methods must fill `dataDifficult` before a
 * race, replacing whatever the last one left; `GetDifficult` then uses it up entry by entry.
 * Bosses bypass the hand and pick by map and play count.
 */
#include "game/race/rivals/AIEnemyManager.h"

#include "engine/data/PreferenceStore.h"
#include "engine/data/Resources.h"
#include "engine/math/Random.h"
#include "game/data/DataMapManager.h"

namespace ribbon {
namespace {

constexpr const char* kTiersPath = "Race/AIEnemyManager";
/// Where the kart mode keeps the stage that it races next; 0 when it has never been written.
constexpr const char* kKartStageKey = "LevelSuperKart";

/// What the strongest field is dealt: the campaign's boss stages and everything past stage 17, and a kart race that
/// has no counter yet.
const std::vector<int> kStrongestField{3, 4, 5, 5, 5};

} // namespace

void RivalTiers::Describe(Fields& fields) {
    fields.Required("listAIvsObs", listAIvsObs)
        .Required("aIvsObsBossMap_1", aIvsObsBossMap_1)
        .Required("aIvsObsBossMap_2", aIvsObsBossMap_2)
        .Required("aIvsObsBoss", aIvsObsBoss);
    // Dealt tiers run from 0 to 5 and index this list directly.
    fields.Check(std::ssize(listAIvsObs) == AIEnemyManager::kTierCount, "must hold six tiers");
}

AIEnemyManager::AIEnemyManager(Node& node) : SingletonAbstract(node), tiers(Content().Load<RivalTiers>(kTiersPath)) {}

// Stages 6 and 12 have no case of their own and fall to the default, as do 18 and up and anything
// below 1.
std::vector<int> AIEnemyManager::TiersOfStage(int stageNumber) {
    switch (stageNumber) {
        case 1:
        case 2: return {0, 0, 0, 1, 1};
        case 3:
        case 4:
        case 5: return {0, 0, 1, 2, 3};
        case 7:
        case 8:
        case 9: return {0, 1, 1, 2, 3};
        case 10:
        case 11: return {2, 2, 3, 3, 4};
        case 13:
        case 14:
        case 15: return {2, 3, 3, 3, 4};
        case 16:
        case 17: return {3, 3, 4, 4, 1};
        default: return kStrongestField;
    }
}

// The upper bounds are inclusive: 5 still deals {2, 2, 3, 3, 4}, 6 deals {2, 3, 3, 3, 4}, and from
// 21 on it is the strongest field again.
std::vector<int> AIEnemyManager::TiersOfKartStage(int counter) {
    if (counter <= 0) return kStrongestField;
    if (counter <= 5) return {2, 2, 3, 3, 4};
    if (counter <= 10) return {2, 3, 3, 3, 4};
    if (counter <= 20) return {3, 3, 4, 4, 5};
    return kStrongestField;
}

void AIEnemyManager::CreateNewDataDifficult() {
    dataDifficult = TiersOfStage(DataMapManager::Instance().GetLevelCurrentMap());
}

void AIEnemyManager::CreateDataDifficultSuperKart() {
    level = Prefs().GetInt(kKartStageKey);
    dataDifficult = TiersOfKartStage(level);
}

const DataAIvsObstacles& AIEnemyManager::GetDifficult() {
    // With no hand left there is no draw: the rival gets the first tuning of the fallback tier.
    if (dataDifficult.empty()) return tiers.listAIvsObs.at(kFallbackTier).At(0);
    Random& random = Rng();
    const int position = random.Range(0, static_cast<int>(dataDifficult.size()));
    const ListDataAIvsObstacles& tier = tiers.listAIvsObs.at(dataDifficult[position]);
    const DataAIvsObstacles& tuning = tier.At(random.Range(0, tier.Count()));
    // From {0, 0, 1, 2, 3}, position 3 gives tier 2 and leaves {0, 0, 1, 3}. `tuning` refers to
    // loaded content, not into the hand, so it survives the erase.
    dataDifficult.erase(dataDifficult.begin() + position);
    return tuning;
}

const DataAIvsObstacles& AIEnemyManager::GetDifficultBoss() const {
    DataMapManager& maps = DataMapManager::Instance();
    return GetDifficultBoss(maps.GetCurrentMapData().idMap, maps.GetCurrentMapDataUser().countPlayMapBoss);
}

const DataAIvsObstacles& AIEnemyManager::GetDifficultBoss(int mapId, int countPlayMapBoss) const {
    const ListDataAIvsObstacles& list = mapId == 0   ? tiers.aIvsObsBossMap_1
                                        : mapId == 1 ? tiers.aIvsObsBossMap_2
                                                     : tiers.aIvsObsBoss;
    // A count past the end stays on the last tuning: with three of them, counts 0, 1, 2 and 7 give
    // entries 0, 1, 2 and 2. The list must not be empty, or the upper bound would fall below 0.
    return list.At(std::clamp(countPlayMapBoss, 0, list.Count() - 1));
}

} // namespace ribbon
