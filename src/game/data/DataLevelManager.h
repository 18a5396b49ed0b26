#pragma once

#include "game/core/SingletonAbstract.h"
#include "game/data/DataMap.h"

namespace ribbon {

/// The tracks of one mode.
struct ListMapInEnvironment {
    std::vector<std::string> levelMapControls; ///< resource paths

    void Describe(Fields& fields) {
        fields("levelMapControls", levelMapControls).Check(!levelMapControls.empty(), "must list a track");
    }
};

/// The player level, which opens the game's features and rises with every normal race, and the tracks that lie outside
/// the campaign.
class DataLevelManager : public SingletonAbstract<DataLevelManager> {
public:
    using SingletonAbstract::SingletonAbstract;

    void InitLevel();
    /// The level-up at the end of a normal race.
    void GetMap();
    /// Stores a level for the next start; `level` stays as it is.
    static void SetLevel(int level);

    /// The kart tracks come in order, and at random once the list is through. Always inside the list.
    int GetIndexMapSuperKart() const;
    void SaveLevelSuperKart() const;

    int level = 1;
    int levelSuperKart = 1; ///< the kart stage to race next, from 1

    std::map<int, ListMapInEnvironment> dicEnvironmentSuperKart; ///< races use the list under 0
    ListMapInEnvironment mapDestroyTank;
    std::string mapTryCar; ///< resource path of the test drive's track

    // The rotation of tracks, which the loader leaves unloaded in favour of the campaign

    /// Loads the rotation's track lists and record, and then the level.
    Routine Init();
    /// 0 until every list has been read, and then 1.
    float GetProcessLoad() const;
    /// Whether the player is still within the fixed opening tracks.
    bool CheckStartMap() const { return std::ssize(levelStart) >= level; }
    void SaveData() const;
    /// Puts a rotation's tracks in a new order.
    static void ShuffleMap(std::vector<int>& list);

    DataMap dataMap;
    std::map<int, ListMapInEnvironment> dicEnvironment;
    std::vector<std::string> levelStart;
};

} // namespace ribbon
