// The race manager's trial of a car: a solo run on a track of its own, whose finish ends the trial and no race.

#include "game/data/DataLevelManager.h"
#include "game/race/LevelMapControl.h"
#include "game/race/car/CarController.h"
#include "game/raceflow/GameManager.h"
#include "game/raceflow/MapLoading.h"
#include "game/ui/UIManager.h"

namespace ribbon {

void GameManager::LoadMapTryCar() {
    isTryCar = true;
    SetGameState(GameState::menu);
    const RaceWorld world{stage, raceCamera, parSnow};
    curLevelmap = &ribbon::LoadMap(world, curLevelmap, DataLevelManager::Instance().mapTryCar);
    for (CarController* rival : enemyArray) rival->HideEnemy();
    BindCars();
    InitPosition();
    player->Init(nullptr, 0, false);
    CallHook(camera.setMapBoss, false);
    CallHook(camera.reset);
    Hub().ResetFinish();
}

void GameManager::RestartRace() {
    if (isTryCar) return LoadMapTryCar();
    ReInitMap();
}

} // namespace ribbon
