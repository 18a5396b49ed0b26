/*
 * Keeps the player level, the kart stage and the track lists outside the campaign. InitLevel
 * restores the two counters and reads the tracks of the special modes; Init loads the rotation's
 * lists and record first and then calls InitLevel itself, so a caller needs only one of them.
 * GetMap raises the level and stores it at once.
 */
#include "game/data/DataLevelManager.h"

#include <fmt/format.h>

#include "engine/data/Resources.h"
#include "engine/data/StoredRecord.h"
#include "engine/math/Random.h"
#include "game/data/Counting.h"

namespace ribbon {
namespace {

constexpr const char* kLevelKey = "Level";
constexpr const char* kKartStageKey = "LevelSuperKart";
constexpr const char* kRotationKey = "data_map";
constexpr const char* kRotationFolder = "Data/Environment/Normal";

ListMapInEnvironment ReadTracks(std::string_view mode, int index = 0) {
    return Content().Read(fmt::format("Data/Environment/{}/{}", mode, index)).As<ListMapInEnvironment>();
}

} // namespace

void DataLevelManager::InitLevel() {
    // A stored number below 1 is raised to 1, and the repaired number is written back.
    level = std::max(1, Prefs().GetInt(kLevelKey));
    SetLevel(level);
    levelSuperKart = std::max(1, Prefs().GetInt(kKartStageKey));
    SaveLevelSuperKart();

    dicEnvironmentSuperKart[0] = ReadTracks("SuperKart");
    mapDestroyTank = ReadTracks("DestroyTank");
    mapTryCar = ReadTracks("TryCar").levelMapControls.front();
}

void DataLevelManager::GetMap() {
    AddSaturating(level, 1);
    SetLevel(level);
}

void DataLevelManager::SetLevel(int level) {
    Prefs().SetInt(kLevelKey, level);
    Prefs().Flush();
}

int DataLevelManager::GetIndexMapSuperKart() const {
    // With 5 tracks, stages 1 to 5 give indexes 0 to 4, and the draw begins at stage 6.
    const int count = static_cast<int>(dicEnvironmentSuperKart.at(0).levelMapControls.size());
    // The last track is left out of the draw.
    return levelSuperKart <= count ? std::max(levelSuperKart, 1) - 1 : Rng().Range(0, count - 1);
}

void DataLevelManager::SaveLevelSuperKart() const {
    Prefs().SetInt(kKartStageKey, levelSuperKart);
}

Routine DataLevelManager::Init() {
    dicEnvironment.clear();
    const int count = static_cast<int>(Content().List(kRotationFolder).size());
    for (int index = 0; index < count; ++index) {
        co_await NextFrame();
        dicEnvironment[index] = ReadTracks("Normal", index);
    }
    levelStart = dicEnvironment.at(0).levelMapControls;
    co_await Seconds(0.1f);

    const std::optional<DataMap> stored = FindRecord<DataMap>(kRotationKey);
    dataMap = stored.value_or(DataMap::Fresh());
    // Only a stored record is filled in. A fresh one is saved with this map empty and gets its
    // zeros on the next start.
    if (stored && dataMap.dicIndexMap.empty()) {
        for (int index = 0; index < count; ++index) dataMap.dicIndexMap[index] = 0;
    }
    SaveData();
    InitLevel();
}

float DataLevelManager::GetProcessLoad() const {
    // Lists arrive one a frame, so the sizes match only once the last one is in.
    return dicEnvironment.size() == Content().List(kRotationFolder).size() ? 1.f : 0.f;
}

void DataLevelManager::SaveData() const {
    SaveRecord(kRotationKey, dataMap);
}

void DataLevelManager::ShuffleMap(std::vector<int>& list) {
    Rng().Shuffle(list);
}

} // namespace ribbon
