#pragma once

#include "engine/data/Json.h"
#include "game/data/MapType.h"

// The player's progress through the campaign, as it is stored.
namespace ribbon {

/// The best that the player has done on one stage.
struct MapUserDetail {
    int indexMap = 0;
    int star = 0;
    float timeDone = 0;                                                      ///< seconds; 0 for no time yet
    std::map<int, bool> isRewardedStars{{1, false}, {2, false}, {3, false}}; ///< by star

    void Describe(Fields& fields);
};

/// The progress on one map.
struct MapDataUser {
    int currentMapIndex = 0; ///< the stage of the next race
    int openedMapIndex = 0;  ///< the newest opened stage
    bool isDoneBoss = false;
    bool isRewardBoss = false; ///< only carried along
    int countPlayMapBoss = 0;  ///< picks the boss's tuning
    std::array<MapUserDetail, kStagesPerMap> listMapDetail;

    MapDataUser() { Repair(); }

    /// Gives every member that cannot be used its default.
    void Repair();
    void Describe(Fields& fields);
};

struct DataMapUser {
    std::map<MapType, MapDataUser> data;
    MapType currentMapType = MapType::City_Building;
    int openedMapId = 0; ///< of the newest opened map

    void Describe(Fields& fields);
};

} // namespace ribbon
