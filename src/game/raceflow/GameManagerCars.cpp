// The race manager's cars: how they look, where they stand on the grid, how they are readied for a race, and what they
// ask of the race around them.

#include "engine/data/Resources.h"
#include "game/cars/CarRender.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/CarSkinDatabaseManager.h"
#include "game/data/DataMapManager.h"
#include "game/data/DataNameUserManager.h"
#include "game/data/DataNeonManager.h"
#include "game/data/DataWheelManager.h"
#include "game/home/DataSuggestBuyCarManager.h"
#include "game/home/DataTryCarManager.h"
#include "game/race/LevelMapControl.h"
#include "game/race/car/CarController.h"
#include "game/race/props/ActivateProp.h"
#include "game/raceflow/GameManager.h"
#include "game/raceflow/UIMainGameplay.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

// The looks that rivals are drawn from, each up to but not including its end.
constexpr int kRivalBodies = 7;
constexpr int kRivalWheels = 7;
constexpr int kRivalLevels = 3;
constexpr int kRivalSkins = 35;
constexpr int kRivalNeons = 10; ///< neon 0 is none

void ShowOn(SliderCustom& bar, std::optional<float> value) {
    value ? bar.ChangeValue(*value) : bar.DeActive();
}

UIMainGameplay& Hud() {
    return Hub().Get<UIMainGameplay>();
}

} // namespace

bool GameManager::IsMapBoss() const {
    return curLevelmap && curLevelmap->isMapBoss;
}

void GameManager::BindCars() {
    player->SetLevelMap(*curLevelmap);
    for (CarController* rival : enemyArray) rival->SetLevelMap(*curLevelmap);
    // A car waiting on the grid has nothing streaming past it.
    player->SetActiveFakeReflection(false);
}

void GameManager::InitRender() {
    const int idCar = CarDataBaseManager::Instance().data.indexSelectCar;
    carRenders[kPlayerSlot]->RenderCar(
        idCar, DataWheelManager::Instance().data.indexSelectWheel, CarDataBaseManager::Instance().StateOf(idCar).level,
        CarSkinDatabaseManager::Instance().data.indexSelectSkin, DataNeonManager::Instance().data.indexSelectCarNeon);
    RenderEnemy();
}

void GameManager::RenderEnemy() {
    DataMapManager& maps = DataMapManager::Instance();
    // The track's own flag: a kart race on a boss's day is no boss race.
    if (IsMapBoss()) {
        // The other rivals sit this race out, hidden, so they keep whatever they wore.
        const MapBossInfo& boss = maps.GetCurrentBossInfo();
        carRenders[0]->RenderCar(boss.idCar, boss.idWheel, boss.levelCar, boss.idSkin, boss.idNeon);
        return;
    }
    for (int slot = 0; slot < kCarCount; ++slot) {
        if (slot != kPlayerSlot) RenderRandom(*carRenders[slot]);
    }
    // Rivals draw from 35 skins, which would otherwise pile up race after race: what the last field wore and no car
    // wears now is painted again when it is next worn.
    Content().ReleaseUnused<Material>();
}

void GameManager::RenderRandom(CarRender& slot) {
    // Drawn one after another in this order, so that a seed always dresses the field alike.
    const int body = looks.Range(0, kRivalBodies);
    const int wheel = looks.Range(0, kRivalWheels);
    const int level = looks.Range(0, kRivalLevels);
    const int skin = looks.Range(0, kRivalSkins);
    const int neon = looks.Range(0, kRivalNeons);
    slot.RenderCar(body, wheel, level, skin, neon);
}

void GameManager::InitDataAIEnemy() {
    if (IsMapBoss()) {
        CallHook(rivals.initDataAIEnemy, 0, true);
        return;
    }
    for (int rival = 0; rival < kRivalCount; ++rival) CallHook(rivals.initDataAIEnemy, rival, false);
}

void GameManager::InitPosition() {
    const std::vector<Node*>& slots = curLevelmap->startPos;
    player->SetPosition(*slots.at(kPlayerSlot));
    int rival = 0;
    for (int slot = 0; slot < std::ssize(slots) && rival < kRivalCount; ++slot) {
        if (slot != kPlayerSlot) enemyArray[rival++]->SetPosition(*slots[slot]);
    }
}

void GameManager::InitPositionBoss() {
    const std::vector<Node*>& slots = curLevelmap->startPos;
    player->SetPosition(*slots.at(0));
    enemyArray[0]->SetPosition(*slots.at(1));
}

void GameManager::PlaceCars() {
    // The cars must stand on their places before they are readied, which finds where they are on the road.
    IsMapBoss() ? InitPositionBoss() : InitPosition();
    player->Init(nullptr, 0, false);
    // Sized first, since an empty list would be given the default number of profiles.
    infoEnemyName.resize(kRivalCount);
    DataNameUserManager::Instance().GetRandomData1(infoEnemyName);
    InitEnemies();
}

void GameManager::InitEnemies() {
    const auto profile = [this](int rival) { return rival < std::ssize(infoEnemyName) ? infoEnemyName[rival] : -1; };
    const auto movement = [this](bool isBoss) {
        return CallHook(rivals.drawMovementParameters, static_cast<const CarMovementParameters*>(nullptr), isBoss);
    };
    if (IsMapBoss()) {
        for (CarController* rival : enemyArray) rival->HideEnemy();
        CarController& boss = *enemyArray[0];
        boss.GetNode().SetActive(true);
        boss.Init(movement(true), profile(0), true);
        CallHook(rivals.initDriver, 0, true);
        InitPositionBoss();
        return;
    }
    for (int rival = 0; rival < kRivalCount; ++rival) {
        CarController& car = *enemyArray[rival];
        car.GetNode().SetActive(true);
        car.Init(movement(false), profile(rival), false);
        CallHook(rivals.initDriver, rival, false);
    }
    InitPosition();
}

void GameManager::ChangeCarPlayer() {
    const int idCar = CarDataBaseManager::Instance().data.indexSelectCar;
    carRenders[kPlayerSlot]->RenderCar(
        idCar, DataWheelManager::Instance().data.indexSelectWheel, CarDataBaseManager::Instance().StateOf(idCar).level,
        CarSkinDatabaseManager::Instance().data.indexSelectSkin, DataNeonManager::Instance().data.indexSelectCarNeon);
    player->ChangeMaxSpeed();
    player->SetMaterialCar();
    for (CarController* rival : enemyArray) rival->ChangeMaxSpeed();
}

void GameManager::ChangeCarTryPlayer(int indexBody, int indexWheel, int level, int skin, int neon) {
    carRenders[kPlayerSlot]->RenderCar(indexBody, indexWheel, level, skin, neon);
    player->ChangeMaxSpeed(indexBody);
    for (CarController* rival : enemyArray) rival->ChangeMaxSpeed(indexBody);
}

void GameManager::GetSpeedKmPerHourAgain() {
    player->ChangeMaxSpeed();
    for (int rival = 0; rival < kRivalCount; ++rival) CallHook(rivals.changeMaxSpeed, rival);
}

void GameManager::ConnectHooks(CarController& car) {
    RaceHooks& race = car.race;
    race.isGameplay = [this] { return IsGameplay(); };
    race.getPosEndGame = [this] { return GetPosEndGame(); };
    race.setActiveParticleSnow = [this](bool isActive) { SetActiveParticleSnow(isActive); };
    race.setGameStateEndgame = [this] { SetGameState(GameState::endgame); };
    race.addDataFinishGame = [](int pos, int indexInfo, float seconds) {
        Hub().AddDataFinishGame(pos, indexInfo, seconds);
    };
    race.activateProp = ActivateProp;
    race.nameTag = [this](CarController& rival, bool shown, int indexInfo) {
        CallHook(rivals.nameTag, rival, shown, indexInfo);
    };
    ConnectKartHooks(car);
    if (!car.isPlayer) return;

    race.parSpeed = *parSpeed;
    race.startShake = [this](Vec3 direction, float power) { CallHook(camera.startShake, direction, power); };
    race.startNitro = [this] { CallHook(camera.startNitro); };
    race.endNitro = [this] { CallHook(camera.endNitro); };
    race.finish = [this] { CallHook(camera.finish); };

    race.nitroBar = [](std::optional<float> value) { ShowOn(Hud().sliderCustomNitro, value); };
    race.padBar = [](std::optional<float> value) { ShowOn(Hud().sliderSpeedRoad, value); };
    race.checkNitroImage = [] { Hud().CheckNitroImage(); };
    race.callNitroHud = [] { Hud().CallNitro(); };
    race.showNoticeLapTwo = [] { Hud().ShowNoticeLapTwo(); };
    race.endGameHud = [] { Hud().EndGame(); };
    race.setTextShield = [](bool playAnimation) { Hud().SetTextShield(playAnimation); };
    race.showEndgame = [](int pos) { Hub().ShowEndgame(pos); };
    race.showUiEndDestroyTank = [] { Hub().ShowUiEndDestroyTank(); };
    race.openGaraFromTryCar = [] { Hub().OpenGaraFromTryCar(); };
    race.suggestBuyCarAddCount = [] {
        if (auto* suggest = DataSuggestBuyCarManager::Find())
            suggest->AddCount(CarDataBaseManager::Instance().data.indexSelectCar);
        if (auto* tryCars = DataTryCarManager::Find()) tryCars->AddCountPlayed();
    };
}

} // namespace ribbon
