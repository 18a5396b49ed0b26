// The race manager's kart race: the kart tracks, the rivals' tiers of the kart stage, and what the skills tell the
// kart HUD.

#include "game/data/DataLevelManager.h"
#include "game/data/DataMapManager.h"
#include "game/data/DataModeGameController.h"
#include "game/race/LevelMapControl.h"
#include "game/race/car/CarController.h"
#include "game/raceflow/GameManager.h"
#include "game/raceflow/MapLoading.h"
#include "game/raceflow/kart/UISuperKart.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

UISuperKart& KartHud() {
    return Hub().Get<UISuperKart>();
}

} // namespace

bool GameManager::IsKartRace() {
    return DataModeGameController::IsSuperKart();
}

void GameManager::InitMapSuperKart() {
    // A trial or a tank run that waited behind the menus gives the player their own car back first.
    if (std::exchange(isTryCar, false)) ChangeCarPlayer();
    if (isTankRun) EndTankRun();
    SetGameState(GameState::menu);
    LoadMapSuperKart();
    BindCars();
    RenderEnemy();
    InitDataAIEnemy();
    PlaceCars();
    CallHook(camera.reset);
    Hub().ResetFinish();
}

bool GameManager::IsKartRun() const {
    const std::vector<std::string>& tracks =
        DataLevelManager::Instance().dicEnvironmentSuperKart.at(0).levelMapControls;
    return curLevelmap && std::ranges::find(tracks, curLevelmap->GetNode().name) != tracks.end();
}

void GameManager::LoadMapSuperKart() {
    const DataLevelManager& levels = DataLevelManager::Instance();
    const std::vector<std::string>& tracks = levels.dicEnvironmentSuperKart.at(0).levelMapControls;
    const RaceWorld world{stage, raceCamera, parSnow};
    curLevelmap = &ribbon::LoadMap(world, curLevelmap, tracks.at(levels.GetIndexMapSuperKart()));
    CallHook(rivals.createDataDifficultSuperKart);
}

void GameManager::PlayerUseSkill(SkillType skill) {
    switch (skill) {
        case SkillType::nitro: player->CallNitroSuperKart(); break;
        case SkillType::shield: player->ShowShieldSuperKart(); break;
        case SkillType::rocket: player->RocketFire(); break;
        case SkillType::freeze: player->Freeze(); break;
    }
    if (Hub().IsShowing<UISuperKart>()) KartHud().UseSkill(skill);
}

void GameManager::ConnectKartHooks(CarController& car) {
    car.race.skillUsed = [this](CarController& user, SkillType skill) {
        if (!Hub().IsShowing<UISuperKart>()) return;
        if (user.isPlayer) {
            // Whom the player's freeze held, one notice for each rival.
            if (skill == SkillType::freeze) KartHud().InitNotiFreeze(infoEnemyName);
            return;
        }
        if (skill == SkillType::rocket) return KartHud().InitNotiRocket(user.indexInfo);
        const int who = user.indexInfo;
        KartHud().InitNotiFreeze(std::span(&who, 1));
    };
    if (!car.isPlayer) return;
    car.race.receiveSkill = [](SkillType skill) {
        if (Hub().IsShowing<UISuperKart>()) KartHud().InitSkill(skill);
    };
    car.race.attackedSkill = [](SkillType skill) {
        if (Hub().IsShowing<UISuperKart>()) KartHud().AttackedSkill(skill);
    };
}

} // namespace ribbon
