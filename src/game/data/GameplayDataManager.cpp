/*
 * Loads, resets, steps and stores the play counters as one record; the two step methods change
 * memory only, so a caller must follow them with SaveData.
 */
#include "game/data/GameplayDataManager.h"

#include "engine/data/StoredRecord.h"
#include "game/data/Counting.h"

namespace ribbon {
namespace {

constexpr const char* kKey = "data_gameplay";

} // namespace

void GameplayDataManager::Init() {
    data = LoadRecord<GameplayData>(kKey);
    // A stored count below 0 is raised to 0.
    KeepAtLeast(data.countLevelRW, 0);
}

void GameplayDataManager::CreateNewData() {
    data = {};
    SaveData();
}

void GameplayDataManager::SaveData() const {
    SaveRecord(kKey, data);
}

void GameplayDataManager::LevelUp() {
    AddSaturating(data.level, 1);
}

void GameplayDataManager::AddlevelReward() {
    AddSaturating(data.indexLevelReward, 1);
}

} // namespace ribbon
