/*
 * Reads the campaign's maps and keeps the player's progress through them. listConfigMapId gives
 * the maps and their order; InitData reads the UI settings of all of them, but tracks, rewards and
 * boss info only for the map it needs, through LoadDataMap. Getters built on ThemeOrFirst fall
 * back on the first entry and throw on an empty list, so a map has to be loaded before they are
 * used. Progress lives in dataUser, and the setters here save after each change. SetNewMap moves
 * on to the next map through OpenMap.
 */
#include "game/data/DataMapManager.h"

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/data/StoredRecord.h"
#include "game/data/DataModeGameController.h"

namespace ribbon {
namespace {

constexpr const char* kKey = "DataMapSave";

template <class Asset>
Asset ReadAsset(std::string_view kind, int mapId) {
    return Content().Read(fmt::format("Data/Map/{}/{}", kind, mapId)).As<Asset>();
}

/// A stage's picture: its road on the way to its landmark, which no other stage of its map shares, where the grid
/// looks alike on every stage. Tracks/City/1 is the subject track/City/1/landmark.
std::string StagePicture(std::string_view track) {
    constexpr std::string_view kFolder = "Tracks/";
    if (track.starts_with(kFolder)) track.remove_prefix(kFolder.size());
    return fmt::format("picture:track/{}/landmark", track);
}

/// Whether a track file says it is a boss stage. Asked every frame of a race, so read once.
bool IsBossTrack(const std::string& track) {
    struct BossFlag {
        bool boss = false;
    };
    return Content()
        .Cached<BossFlag>(track,
                          [&] {
                              const Json file = Content().Read(track);
                              return BossFlag{file.Has("boss") && file["boss"].As<bool>()};
                          })
        ->boss;
}

MapUIConfig ReadUIConfig(int mapId) {
    auto config = ReadAsset<MapUIConfig>("MapUIConfig", mapId);
    // transform writes into existing slots and adds none, so listSprDemoMap must have room for
    // every track in the map's list.
    std::ranges::transform(ReadAsset<MapData>("MapData", mapId).listMap, config.listSprDemoMap.begin(),
                           [](const std::string& track) { return StagePicture(track); });
    return config;
}

template <class List>
const typename List::value_type* FindTheme(const List& list, MapType type) {
    const auto found = std::ranges::find(list, type, &ConfigIdType::mapType);
    return found == list.end() ? nullptr : &*found;
}

/// The theme's entry, or else the first. With a `complaint`, that fallback is logged.
template <class List>
const auto& ThemeOrFirst(const List& list, MapType type, std::string_view complaint = {}) {
    if (const auto* found = FindTheme(list, type)) return *found;
    if (!complaint.empty()) Log::Error("{}{}", complaint, NameOf(type));
    return list.at(0);
}

// Turns an id and an index that both start at 0 into one number from 1: map 0, index 4 gives 5,
// and the first stage of map 1 gives kStagesPerMap + 1.
int StageNumber(int mapId, int index) {
    return mapId * kStagesPerMap + index + 1;
}

} // namespace

DataMapManager::DataMapManager(Node& node)
    : SingletonAbstract(node), listConfigMapId(Content().Read("Data/Map/Order").As<std::vector<ConfigIdType>>()) {}

Routine DataMapManager::InitData() {
    mapUIConfig.clear();
    for (const ConfigIdType& map : listConfigMapId) mapUIConfig.push_back(ReadUIConfig(map.idMap));
    co_await Seconds(0.01f);

    const bool wasStored = ReadProgress();
    const auto beaten = std::ranges::count_if(dataUser.data, [](const auto& map) { return map.second.isDoneBoss; });
    // Ids start at 0, so with openedMapId 1 the count must be 2, which stands for every opened map
    // being beaten. The next map is then opened here, for instance when the order list has gained
    // one since the player finished.
    if (beaten == dataUser.openedMapId + 1 && NextMap()) {
        co_await OpenMap(*NextMap());
    } else {
        co_await LoadDataMap(dataUser.currentMapType);
        if (!wasStored) SaveData();
    }
    Log::Debug("Init Done");
}

float DataMapManager::GetProcessLoad() const {
    return static_cast<float>(mapUIConfig.size()) / static_cast<float>(listConfigMapId.size());
}

bool DataMapManager::ReadProgress() {
    const DataMapUser defaults;
    const std::optional<DataMapUser> stored = FindRecord<DataMapUser>(kKey);
    dataUser = stored.value_or(defaults);
    // A type or id that the order list lacks would leave lookups with nothing to find, so it gets
    // its default.
    if (!FindTheme(listConfigMapId, dataUser.currentMapType)) dataUser.currentMapType = defaults.currentMapType;
    if (!FindMap(dataUser.openedMapId)) dataUser.openedMapId = defaults.openedMapId;
    for (auto& [type, map] : dataUser.data) map.Repair();
    return stored.has_value();
}

Routine DataMapManager::LoadDataMap(MapType type, Action onLoadDone) {
    return LoadDataMap(GetIdMap(type), std::move(onLoadDone));
}

Routine DataMapManager::LoadDataMap(int mapId, Action onLoadDone) {
    Log::Debug("Start Load MapID: {}", mapId);
    const MapType type = LoadAssets(mapId);
    co_await Seconds(0.05f);
    // A map loaded for the first time gets a default progress entry, and an existing one is kept.
    // This comes before the callback, which can then rely on it.
    dataUser.data.try_emplace(type);
    Log::Debug("End Load MapID: {}", mapId);
    if (onLoadDone) onLoadDone();
}

MapType DataMapManager::LoadAssets(int mapId) {
    const auto map = ReadAsset<MapData>("MapData", mapId);
    // The three lists grow together, so the check on dataConfig answers for all of them and keeps
    // a reload from adding a second copy. MapData is read either way, because the type is inside
    // it.
    if (!IsLoaded(map.mapType)) {
        dataConfig.push_back(map);
        rewardConfig.push_back(ReadAsset<MapRewardConfig>("RewardConfig", mapId));
        bossInfoConfig.push_back(ReadAsset<MapBossInfo>("BossInfo", mapId));
    }
    return map.mapType;
}

bool DataMapManager::IsLoaded(MapType type) const {
    return FindTheme(dataConfig, type) != nullptr;
}

const ConfigIdType* DataMapManager::FindMap(int mapId) const {
    const auto found = std::ranges::find(listConfigMapId, mapId, &ConfigIdType::idMap);
    return found == listConfigMapId.end() ? nullptr : &*found;
}

// Takes the first larger id in listed order, not the smallest one, so the list has to be in
// ascending order or a map is skipped.
const ConfigIdType* DataMapManager::NextMap() const {
    for (const ConfigIdType& map : listConfigMapId) {
        if (map.idMap > dataUser.openedMapId) return &map;
    }
    return nullptr;
}

// Takes its map by value, because the routine goes on after waits, when a caller's reference may
// be gone. The assets are loaded first, and the type is switched before the indexes are set, since
// the setters write to the current map's entry and save.
Routine DataMapManager::OpenMap(ConfigIdType map) {
    co_await LoadDataMap(map.idMap);
    dataUser.currentMapType = map.mapType;
    dataUser.openedMapId = map.idMap;
    SetCurrentMapIndex(0);
    SetOpenedMapIndex(0);
}

// Counts from the furthest opened map, whichever map is selected now.
int DataMapManager::GetLevelUnlockItem() {
    return StageNumber(dataUser.openedMapId, GetMapDataUser(GetMapConfigUserOpened().mapType).openedMapIndex);
}

int DataMapManager::GetLevelCurrentMap() {
    return StageNumber(GetCurrentMapData().idMap, GetCurrentMapDataUser().currentMapIndex);
}

// Both numbers are shown from 1: map id 1 with index 4 reads MAP 2-5.
std::string DataMapManager::GetTextInfoCurrentMap() {
    return fmt::format("MAP {0}-{1}", GetCurrentMapData().idMap + 1, GetCurrentMapDataUser().currentMapIndex + 1);
}

bool DataMapManager::IsMapBoss(int index) {
    const auto& tracks = GetCurrentMapData().listMap;
    // -1 stands for the current stage; an index outside the list is simply no boss stage.
    const int stage = index == -1 ? GetCurrentMapDataUser().currentMapIndex : index;
    return stage >= 0 && stage < std::ssize(tracks) && IsBossTrack(tracks[stage]);
}

bool DataMapManager::IsBossRace() {
    const DataModeGameController* modes = DataModeGameController::Find();
    return (!modes || modes->modeGame == ModeGame::Normal) && IsMapBoss(-1);
}

bool DataMapManager::IsReward(int index, int star) {
    return GetCurrentMapDataUser().listMapDetail.at(index).isRewardedStars.at(star);
}

bool DataMapManager::CanRewardData(int index, int star) {
    // Star 0 still requires one earned star; star 3 requires three.
    return GetCurrentMapDataUser().listMapDetail.at(index).star >= std::max(star, 1);
}

void DataMapManager::SetCurrentMapIndex(int index) {
    GetCurrentMapDataUser().currentMapIndex = index;
    SaveData();
}

void DataMapManager::SetOpenedMapIndex() {
    SetOpenedMapIndex(GetCurrentMapDataUser().openedMapIndex + 1);
}

void DataMapManager::SetOpenedMapIndex(int index) {
    GetCurrentMapDataUser().openedMapIndex = std::min(index, kBossStage);
    SaveData();
}

void DataMapManager::SetRewarded(int index, int star) {
    GetCurrentMapDataUser().listMapDetail.at(index).isRewardedStars.at(star) = true;
    SaveData();
}

void DataMapManager::SetNewMap() {
    if (const ConfigIdType* next = NextMap()) {
        // The opening waits while it loads, so right after this call the old map is still the
        // current one.
        Run(OpenMap(*next));
    } else {
        // Runs before the save, so what it changes in the progress is stored too.
        lastMapBeaten();
        SaveData();
    }
}

void DataMapManager::SaveData() const {
    SaveRecord(kKey, dataUser);
}

const MapData& DataMapManager::GetMapTrackData(MapType type) const {
    return ThemeOrFirst(dataConfig, type, "Null Data Map: ");
}

const std::string& DataMapManager::GetCurrentTrack() {
    return GetCurrentMapData().listMap.at(GetCurrentMapDataUser().currentMapIndex);
}

const MapUIConfig& DataMapManager::GetCurrentMapUIConfig() const {
    return ThemeOrFirst(mapUIConfig, dataUser.currentMapType, "Null MapUIConfig: ");
}

// Unlike GetCurrentMapUIConfig, this gives null for an unknown type.
const MapUIConfig* DataMapManager::GetMapUIConfig(MapType type) const {
    return FindTheme(mapUIConfig, type);
}

const ConfigIdType& DataMapManager::GetMapConfigUserOpened() const {
    if (const ConfigIdType* opened = FindMap(dataUser.openedMapId)) return *opened;
    Log::Error("Null Data Map: {}", dataUser.openedMapId);
    return listConfigMapId.at(0);
}

int DataMapManager::GetIdMap(MapType type) const {
    return ThemeOrFirst(listConfigMapId, type).idMap;
}

const std::vector<ItemMapReward>& DataMapManager::GetRewardItemMaps(int index) const {
    return ThemeOrFirst(rewardConfig, dataUser.currentMapType).rewardInMaps.at(index).itemMapRewards;
}

const std::vector<RewardItem>& DataMapManager::GetRewardItem(int index, int star) const {
    // Static, because a reference to it is returned.
    static const std::vector<RewardItem> nothing;
    const std::vector<ItemMapReward>& rewards = GetRewardItemMaps(index);
    const auto found = std::ranges::find(rewards, star, &ItemMapReward::star);
    return found == rewards.end() ? nothing : found->rewardItems;
}

const MapBossInfo& DataMapManager::GetCurrentBossInfo() const {
    return ThemeOrFirst(bossInfoConfig, dataUser.currentMapType);
}

} // namespace ribbon
