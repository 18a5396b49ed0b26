// The race manager's trial of a car: a solo run on a track of its own, whose finish ends the trial and no race.

#include "game/data/DataLevelManager.h"
#include "game/data/DataModeGameController.h"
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

void GameManager::StartTryCar(int indexBody, int indexWheel, int level, int skin, int neon) {
    tryDress = {indexBody, indexWheel, level, skin, neon};
    LoadMapTryCar();
    // After the car's set-up on the new track, which gives it the top speed of the player's own car.
    ChangeCarTryPlayer(indexBody, indexWheel, level, skin, neon);
}

void GameManager::RestartRace() {
    if (DataModeGameController::Instance().modeGame == ModeGame::DestroyTank) return InitMapDestroyTank();
    if (IsKartRace()) return InitMapSuperKart();
    if (!isTryCar) return ReInitMap();
    const auto [body, wheel, level, skin, neon] = tryDress;
    StartTryCar(body, wheel, level, skin, neon);
}

} // namespace ribbon
