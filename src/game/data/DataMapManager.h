#pragma once

#include <deque>

#include "engine/core/Signal.h"
#include "game/core/SingletonAbstract.h"
#include "game/data/DataMapUser.h"
#include "game/data/MapConfig.h"

namespace ribbon {

/// The campaign: which map and stage are current, what has been won on each, and what each pays.
///
/// Unless a theme is given, every question is about the current map. The result screens and the map selection change
/// `dataUser` in place and then call `SaveData`.
class DataMapManager : public SingletonAbstract<DataMapManager> {
public:
    explicit DataMapManager(Node& node);

    /// Ends once the current map is loaded. A player who has beaten every opened map moves on to one added since.
    Routine InitData();
    float GetProcessLoad() const;

    /// Reads a map's tracks, rewards and boss, and gives it a record if it has none.
    Routine LoadDataMap(MapType type, Action onLoadDone = {});
    Routine LoadDataMap(int mapId, Action onLoadDone = {});
    bool IsLoaded(MapType type) const;

    // Progress

    MapDataUser& GetCurrentMapDataUser() { return GetMapDataUser(dataUser.currentMapType); }
    /// A map without a record is given a new one.
    MapDataUser& GetMapDataUser(MapType type) { return dataUser.data[type]; }
    /// The number of the highest opened stage, from 1.
    int GetLevelUnlockItem();
    /// The number of the current stage, from 1.
    int GetLevelCurrentMap();
    std::string GetTextInfoCurrentMap();
    /// Whether the stage's track is a boss race, as its file says. -1 asks about the current stage.
    bool IsMapBoss(int index = -1);
    /// Whether the race of the current stage is run against its boss: a boss stage, raced in the normal mode. The
    /// special modes race on tracks of their own, whatever the current stage.
    bool IsBossRace();
    /// Whether that star's reward has been claimed.
    bool IsReward(int index, int star);
    bool CanRewardData(int index, int star);

    // Each of these saves

    void SetCurrentMapIndex(int index);
    /// Opens the next stage.
    void SetOpenedMapIndex();
    void SetOpenedMapIndex(int index);
    void SetRewarded(int index, int star);
    /// After the first win over a boss: opens the next map, which becomes current a moment later.
    void SetNewMap();
    void SaveData() const;

    // For development: these work on whichever maps are loaded

    /// A start-up that loads every map at once.
    Routine Init();
    /// Opens the next map, or any other after the last. Saves.
    void SetOpenedMapId();
    /// Makes the newest opened map the current one. Saves.
    void SetCurrentMapType();
    /// Forgets all progress. Saves.
    void ResetData();
    /// Gives every map a new record.
    void AddDataUser();
    /// Gives a record to every map that has none.
    void UpdateDataUserWhenNewMap();

    // What is authored

    const MapData& GetCurrentMapData() const { return GetMapTrackData(dataUser.currentMapType); }
    const MapData& GetMapTrackData(MapType type) const;
    /// The resource path of the current stage's track.
    const std::string& GetCurrentTrack();
    const MapUIConfig& GetCurrentMapUIConfig() const;
    const MapUIConfig* GetMapUIConfig(MapType type) const;
    const ConfigIdType& GetMapConfigUserOpened() const;
    int GetIdMap(MapType type) const;
    const std::vector<ItemMapReward>& GetRewardItemMaps(int index) const;
    /// Empty for a star that pays nothing.
    const std::vector<RewardItem>& GetRewardItem(int index, int star) const;
    const std::vector<RewardItem>& GetRewardItemBoss() const { return GetRewardItem(kBossStage, kStarsPerStage); }
    const MapBossInfo& GetCurrentBossInfo() const;

    DataMapUser dataUser;
    std::vector<ConfigIdType> listConfigMapId; ///< in the order in which the maps open
    std::vector<MapUIConfig> mapUIConfig;

    /// `SetNewMap` found no further map.
    Signal<> lastMapBeaten;

private:
    /// Replaces `dataUser`. False when nothing readable was stored.
    bool ReadProgress();
    /// Returns the theme of the map.
    MapType LoadAssets(int mapId);
    const ConfigIdType* FindMap(int mapId) const;
    const ConfigIdType* NextMap() const;
    Routine OpenMap(ConfigIdType map);

    // Of the maps loaded so far. Deques, so that loading one more leaves references to the others good.
    std::deque<MapData> dataConfig;
    std::deque<MapRewardConfig> rewardConfig;
    std::deque<MapBossInfo> bossInfoConfig;
};

} // namespace ribbon
