#include "game/raceflow/boss/BossStageProgress.h"

#include "game/data/DataMapManager.h"

namespace ribbon {
namespace {

constexpr int kBossStars = 3;

} // namespace

bool SaveBossStage(DataMapManager& maps, float timeRace) {
    MapDataUser& map = maps.GetCurrentMapDataUser();
    MapUserDetail& stage = map.listMapDetail.at(map.currentMapIndex);
    if (!map.isDoneBoss) {
        stage.star = kBossStars;
        stage.timeDone = timeRace;
        map.isDoneBoss = true;
        // Kept now, and again once the next map is ready: its loading takes a few frames.
        maps.SaveData();
        maps.SetNewMap();
        return true;
    }
    if (stage.timeDone != 0 && timeRace < stage.timeDone) {
        stage.timeDone = timeRace;
        // Kept at once: waiting for the next save of the campaign would lose it to a closed app.
        maps.SaveData();
    }
    return false;
}

} // namespace ribbon
