#include "game/data/DataLevelManager.h"

#include "engine/data/Resources.h"
#include "engine/data/StoredRecord.h"
#include "engine/math/Random.h"
#include "game/data/Counting.h"

namespace ribbon {
namespace {

constexpr const char* kLevelKey = "Level";
constexpr const char* kKartStageKey = "LevelSuperKart";

ListMapInEnvironment ReadTracks(std::string_view mode) {
    return Content().Read("Data/Environment/" + std::string(mode) + "/0").As<ListMapInEnvironment>();
}

} // namespace

void DataLevelManager::InitLevel() {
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
    const int count = static_cast<int>(dicEnvironmentSuperKart.at(0).levelMapControls.size());
    // The last track is left out of the draw.
    return levelSuperKart <= count ? std::max(levelSuperKart, 1) - 1 : Rng().Range(0, count - 1);
}

void DataLevelManager::SaveLevelSuperKart() const {
    Prefs().SetInt(kKartStageKey, levelSuperKart);
}

} // namespace ribbon
