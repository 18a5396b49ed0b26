/*
 * Ties the campaign's progress to its stored field names and brings a map's record back into
 * range. Repair also runs in the constructor, so a new record starts out numbered and bounded.
 */
#include "game/data/DataMapUser.h"

#include "game/data/Counting.h"

namespace ribbon {

void MapUserDetail::Describe(Fields& fields) {
    fields("IndexMap", indexMap)("Star", star)("TimeDone", timeDone)("IsRewardedStars", isRewardedStars);
}

void MapDataUser::Repair() {
    KeepWithin(currentMapIndex, 0, kBossStage);
    KeepWithin(openedMapIndex, 0, kBossStage);
    for (int index = 0; index < kStagesPerMap; ++index) {
        MapUserDetail& stage = listMapDetail[index];
        stage.indexMap = index;
        KeepWithin(stage.star, 0, kStarsPerStage);
        KeepAtLeast(stage.timeDone, 0.f);
        auto& claimed = stage.isRewardedStars;
        // Rebuilds the map with exactly the keys 1 to 3: a missing star is read as unclaimed, and
        // a stray key such as 7 is dropped. The new list is complete before it replaces the old
        // entries.
        claimed = {{1, claimed[1]}, {2, claimed[2]}, {3, claimed[3]}};
    }
}

void MapDataUser::Describe(Fields& fields) {
    fields("CurrentMapIndex", currentMapIndex)("OpenedMapIndex", openedMapIndex);
    fields("IsDoneBoss", isDoneBoss)("IsRewardBoss", isRewardBoss)("CountPlayMapBoss", countPlayMapBoss);
    fields("ListMapDetail", listMapDetail);
}

void DataMapUser::Describe(Fields& fields) {
    fields("Data", data)("CurrentMapType", currentMapType)("OpenedMapId", openedMapId);
}

} // namespace ribbon
