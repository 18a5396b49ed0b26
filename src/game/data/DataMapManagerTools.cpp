// The operations of DataMapManager that serve development and that play never calls.

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "game/data/DataMapManager.h"

namespace ribbon {

Routine DataMapManager::Init() {
    for (const ConfigIdType& map : listConfigMapId) LoadAssets(map.idMap);
    co_await Seconds(0.05f);
    Log::Debug("Init Done");
    // ReadProgress replaces `dataUser` whole, so records for maps added since can only be filled
    // in after it. With nothing readable stored, ResetData writes a fresh start.
    if (ReadProgress()) {
        UpdateDataUserWhenNewMap();
    } else {
        ResetData();
    }
}

void DataMapManager::SetOpenedMapId() {
    std::vector<int> others;
    for (const MapData& map : dataConfig) {
        if (map.idMap != dataUser.openedMapId) others.push_back(map.idMap);
    }
    // Takes the first greater id in loading order: with maps 0, 1 and 2 loaded and 1 opened, 2 is
    // chosen; with 2 opened nothing follows, and 0 or 1 is drawn. If no other map is loaded, the
    // id stays.
    const auto later = std::ranges::find_if(others, [this](int id) { return id > dataUser.openedMapId; });
    if (!others.empty()) dataUser.openedMapId = later != others.end() ? *later : Rng().Pick(others);
    Log::Debug("newOpenedMapId: {}", dataUser.openedMapId);
    SaveData();
}

void DataMapManager::SetCurrentMapType() {
    const MapType opened = GetMapConfigUserOpened().mapType;
    if (IsLoaded(opened)) dataUser.currentMapType = opened;
    Log::Debug("CurrentMapType: {}", NameOf(dataUser.currentMapType));
    SaveData();
}

void DataMapManager::ResetData() {
    dataUser = {};
    AddDataUser();
    SaveData();
}

void DataMapManager::AddDataUser() {
    for (const MapData& map : dataConfig) dataUser.data[map.mapType] = {};
}

void DataMapManager::UpdateDataUserWhenNewMap() {
    // An existing record is left as it is, where AddDataUser would overwrite it with a new one.
    for (const MapData& map : dataConfig) dataUser.data.try_emplace(map.mapType);
}

} // namespace ribbon
