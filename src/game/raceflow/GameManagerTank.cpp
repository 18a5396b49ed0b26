// The race manager's tank run: the player alone in the tank on the tank track, its turret firing at the targets
// beside the road. The run ends at the track's own line, and the player's own car comes back with the next race.

#include "game/cars/CarRender.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataModeGameController.h"
#include "game/race/LevelMapControl.h"
#include "game/race/car/CarController.h"
#include "game/race/tank/DestroyTankCtrl.h"
#include "game/raceflow/GameManager.h"
#include "game/raceflow/MapLoading.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

/// The tank: its car, wheel, transform level, skin and neon.
constexpr std::array kTankDress{22, 0, 0, 4, 0};
constexpr float kTankTopSpeed = 100; ///< km/h

} // namespace

void GameManager::SetModeGame() {
    DataModeGameController::Instance().SetModeGame(ModeGame::DestroyTank);
    InitMapDestroyTank();
}

void GameManager::InitMapDestroyTank() {
    // A trial that was prepared gives way, and the player's own car is what the run leaves behind.
    if (std::exchange(isTryCar, false)) ChangeCarPlayer();
    isTankRun = true;
    SetGameState(GameState::menu);
    LoadMapDestroyTank();
    player->SetLevelMap(*curLevelmap);
    player->SetActiveFakeReflection(false);
    for (CarController* rival : enemyArray) rival->HideEnemy();
    InitPosition();
    player->Init(nullptr, 0, false);
    ChangeCarDestroyTank();
    CallHook(camera.setMapBoss, false);
    CallHook(camera.reset);
    Hub().ResetFinish();
    curLevelmap->InitTargetDestroy();
    DestroyTankCtrl::Instance()->Init();
}

void GameManager::LoadMapDestroyTank() {
    const RaceWorld world{stage, raceCamera, parSnow};
    const std::vector<std::string>& tracks = DataLevelManager::Instance().mapDestroyTank.levelMapControls;
    if (tracks.empty()) throw std::logic_error("the tank mode has no track");
    curLevelmap = &ribbon::LoadMap(world, curLevelmap, tracks.front());
}

void GameManager::ChangeCarDestroyTank() {
    const auto [body, wheel, level, skin, neon] = kTankDress;
    carRenders[kPlayerSlot]->RenderCar(body, wheel, level, skin, neon);
    player->maxSpeedKm = kTankTopSpeed;
}

void GameManager::EndTankRun() {
    isTankRun = false;
    ChangeCarPlayer();
    DestroyTankCtrl::Instance()->Stop();
}

} // namespace ribbon
