#pragma once

#include "engine/data/Json.h"

namespace ribbon {

/// The stored state of the endless rotation of tracks, the alternative to the campaign's maps. Races do not use it.
struct DataMap {
    std::map<int, std::vector<int>> listMap; ///< the order of the tracks, by environment
    std::map<int, int> dicIndexMap;          ///< by environment
    int currentMap = 0;
    std::vector<int> listEnvi; ///< the environments in rotation
    int currentEnvi = 0;
    int countLevel = 0;

    /// The rotation of a new player.
    static DataMap Fresh() {
        DataMap fresh;
        fresh.listEnvi = {0, 2, 3, 4, 5, 7, 8, 9, 11};
        for (const int environment : fresh.listEnvi) fresh.listMap[environment] = {0, 1, 2, 3};
        fresh.countLevel = 1;
        return fresh;
    }

    void Describe(Fields& fields) {
        fields("ListMap", listMap)("DicIndexMap", dicIndexMap)("CurrentMap", currentMap);
        fields("ListEnvi", listEnvi)("CurrentEnvi", currentEnvi)("CountLevel", countLevel);
    }
};

} // namespace ribbon
