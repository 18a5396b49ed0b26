#include "game/raceflow/GameManager.h"

#include "engine/data/PreferenceStore.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Stage.h"
#include "engine/particles/ParticleEffect.h"
#include "game/cars/CarRender.h"
#include "game/core/AudioManager.h"
#include "game/data/DataUserManager.h"
#include "game/race/LevelMapControl.h"
#include "game/race/car/CarController.h"
#include "game/race/car/CarMovementControl.h"
#include "game/race/car/RaceCar.h"
#include "game/race/tank/DestroyTankCtrl.h"
#include "game/raceflow/MapLoading.h"
#include "game/raceflow/UIMainGameplay.h"
#include "game/services/FirebaseCtrl.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

/// The legacy integer keys of the wallet, which older saves held instead of the wallet's record.
constexpr std::array kLegacyGoods{"Cash", "Nitro", "Shield"};

} // namespace

GameManager::GameManager(Node& node, Stage& stage, Camera& camera)
    : SingletonAbstract(node), stage(stage), raceCamera(camera), looks(Rng().Next()) {
    Node& world = stage.GetNode();
    // The speed lines and the snow fill the view, so they go where it goes. They come before the cars, whose hooks
    // hand the player's car its speed lines.
    parSpeed = &AddEffect(camera.GetNode(), "SpeedLines", {0, 0, 6});
    parSnow = &AddEffect(camera.GetNode(), "Snow", {0, 4, 12});
    parSnow->GetNode().SetActive(false);
    for (int slot = 0; slot < kCarCount; ++slot) {
        const bool isPlayer = slot == kPlayerSlot;
        CarController& car = AddRaceCar(world, isPlayer ? "Player" : "Enemy" + std::to_string(slot), isPlayer);
        carRenders[slot] = car.GetNode().Find<CarRender>();
        if (isPlayer) {
            player = &car;
            // The one finger drives the player's car.
            car.GetNode().Add<CarMovementControl>(car);
            // It fires only in the tank mode.
            AddTankTurret(car.GetNode(), *carRenders[slot], world);
        } else {
            // The renderers before the player's dress the first rivals, so that slot 0 is rival 0: the boss.
            enemyArray[slot < kPlayerSlot ? slot : slot - 1] = &car;
        }
        ConnectHooks(car);
    }
    ConnectMenus();
}

void GameManager::ConnectMenus() {
    MenuLinks& links = Hub().links;
    links.reInitMap.fill = [this] { ReInitMap(); };
    links.changeCarPlayer.fill = [this] { ChangeCarPlayer(); };
    links.getSpeedKmPerHourAgain.fill = [this] { GetSpeedKmPerHourAgain(); };
    links.openUiGamePlay.fill = [](bool isFromGara) { Hub().OpenUiGamePlay(isFromGara); };
    links.showTryCarPause.fill = [] { Hub().Get<UIMainGameplay>().ShowPause(); };
    links.hideRaceHud.fill = [](bool isShowUserInfo) { Hub().Get<UIMainGameplay>().DisAppear(isShowUserInfo); };
    // Until there is a home screen, the way home leads to the start of the race that waits behind the menus.
    homeScreen = static_cast<bool>(links.homeAppear.fill);
    if (!homeScreen) links.homeAppear.fill = [] { Hub().OpenUiGamePlay(false); };
}

void GameManager::Start() {
    AudioManager::Instance().BackFromShop();
    Init();
    FirebaseCtrl::Instance().OpenGameNormal();
    // A home screen shows itself as the scene starts; until there is one, the scene opens on the race's start.
    if (!homeScreen) Hub().HomeAppears();
}

void GameManager::Init() {
    SetGameState(GameState::menu);
    CreateNewDataGoods();
    GetDataGoods();
    DataUserManager::Instance().SaveDataUser();
    LoadMap();
    BindCars();
    InitRender();
    InitDataAIEnemy();
    PlaceCars();
    UIManager& hub = Hub();
    hub.Init();
    hub.ResetFinish();
    CallHook(camera.setMapBoss, curLevelmap->isMapBoss);
    CallHook(camera.init);
    CallHook(camera.respawn);
}

void GameManager::ReInitMap() {
    // A trial ends here: the player's own car and top speed come back.
    if (std::exchange(isTryCar, false)) ChangeCarPlayer();
    // So does a tank run.
    if (isTankRun) EndTankRun();
    SetGameState(GameState::menu);
    LoadMap();
    BindCars();
    RenderEnemy();
    InitDataAIEnemy();
    PlaceCars();
    CallHook(camera.reset);
    CallHook(camera.setMapBoss, curLevelmap->isMapBoss);
    Hub().ResetFinish();
}

void GameManager::LoadMap() {
    const RaceWorld world{stage, raceCamera, parSnow};
    curLevelmap = &ribbon::LoadMap(world, curLevelmap, isTest ? GetMapTest() : CurrentStageTrack());
    CallHook(rivals.createNewDataDifficult);
}

const std::string& GameManager::GetMapTest() {
    if (levelMapControl.empty()) throw std::logic_error("the test list has no track");
    if (index >= std::ssize(levelMapControl)) index = 0;
    return levelMapControl[index++];
}

void GameManager::SetGameState(GameState state) {
    gameState = state;
    const bool running = state == GameState::gameplay;
    if (!running) CallHook(blur.setMat, 0.f, 0.f);
    CallHook(blur.setActive, running);
}

void GameManager::ActiveCamera(int cameraIndex) {
    if (cameraIndex < 0 || cameraIndex > 2) return;
    Node& view = raceCamera.GetNode();
    const bool race = cameraIndex == 0;
    if (view.IsActive() != race) view.SetActive(race);
}

void GameManager::SetActiveParticleSnow(bool isActive) {
    parSnow->GetNode().SetActive(isActive);
}

void GameManager::CreateNewDataGoods() {
    PreferenceStore& store = Prefs();
    for (const char* key : kLegacyGoods) {
        if (!store.HasKey(key)) store.SetInt(key, 0);
    }
}

void GameManager::GetDataGoods() {
    const PreferenceStore& store = Prefs();
    cash = store.GetInt(kLegacyGoods[0]);
    nitro = store.GetInt(kLegacyGoods[1]);
    shield = store.GetInt(kLegacyGoods[2]);
}

} // namespace ribbon
