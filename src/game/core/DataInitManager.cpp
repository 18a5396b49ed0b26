/*
 * Loads the game's data in stages while a progress value climbs from 0 to 100, then loads the game
 * scene and waits for the remote configuration. Two routines run side by side: one walks the
 * stages in order, the other uses the frames in between to prepare sounds and track art, and is
 * stopped before the scene load. They share one flag, by which the first tells the second that the
 * map data has been read. The managers are added in Awake, so that the stages begun in Start can
 * find them on the same node.
 */
#include "game/core/DataInitManager.h"

#include "art/sound/SoundLibrary.h"
#include "engine/Engine.h"
#include "engine/data/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "game/core/App.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/CarSkinDatabaseManager.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataMapManager.h"
#include "game/data/DataNameUserManager.h"
#include "game/data/DataNeonManager.h"
#include "game/data/DataUserManager.h"
#include "game/data/DataWheelManager.h"
#include "game/data/GameplayDataManager.h"
#include "game/features/chests/DataChestReward.h"
#include "game/features/dailydiscount/DataDailyDiscount.h"
#include "game/features/dailyreward/DataDailyRWManager.h"
#include "game/features/luckymachine/DataLuckyMachine.h"
#include "game/features/masterpass/DataMasterPass.h"
#include "game/features/quests/DataDailyQuestManager.h"
#include "game/features/shop/DailyDealManager.h"
#include "game/features/specialdeals/DataSpecialDealManager.h"
#include "game/race/track/TrackArt.h"
#include "game/raceflow/MapLoading.h"
#include "game/services/RemoteConfigController.h"
#include "game/ui/UIPrefabsManager.h"

namespace ribbon {
namespace {

// Each stage's share of the bar. Only the very end of loading may show 100.
constexpr FloatRange rangeInitCar{0, 32};
// Each range begins where the one before it ends, so a stage that finishes at 1 hands the bar over
// without a jump. Halfway through this one the bar stands at 32 + 24 * 0.5 = 44.
constexpr FloatRange rangeInitCarSkin{32, 56};
constexpr FloatRange rangeInitCarNeon{56, 67};
constexpr FloatRange rangeInitCarWheel{67, 77};
constexpr FloatRange rangeInitMap{77, 82};
constexpr FloatRange rangeInitMasterPass{82, 88};
constexpr FloatRange rangeInitUiPrefab{88, 94};
constexpr FloatRange rangeInitScenes{94, 98};

// Adds one component of each type, in the order written, since a fold over the comma runs from
// left to right.
template <class... Managers>
void AddAll(Node& node) {
    (node.Add<Managers>(), ...);
}

/// The records that need no loading of their own. The remote configuration is copied last, as it stands now.
void InitRecords() {
    DataLevelManager::Instance().InitLevel();
    DataUserManager::Instance().Init();
    GameplayDataManager::Instance().Init();
    DataDailyRWManager::Instance().Init();
    DataDailyQuestManager::Instance().Init();
    DailyDealManager::Instance().Init();
    DataSpecialDealManager::Instance().Init();
    DataLuckyMachine::Instance().Init();
    DataChestReward::Instance().Init();
    DataDailyDiscount::Instance().Init();
    DataUserManager::Instance().InitConfig();
}

/// The sounds that the game scene asks for as it is built, whatever the track: the interface's, the garage's and
/// every car's, then home's music, the costliest.
std::vector<std::string> SoundsForTheGameScene() {
    std::vector<std::string> paths;
    for (std::string& path : art::SoundPaths()) {
        // A copy of the text before the first slash, so it stays valid when the path is moved away
        // below.
        const std::string folder = path.substr(0, path.find('/'));
        if (folder != "Music" && folder != "Props" && folder != "Hazards") paths.push_back(std::move(path));
    }
    // The filter above drops the whole Music folder, so this one track is put back by hand.
    paths.emplace_back("Music/Menu");
    return paths;
}

} // namespace

void DataInitManager::Awake() {
    // InitDataIE still has work to do after it has loaded the game scene, so its node must survive
    // that load.
    GetNode().KeepAcrossLoads();
    AddAll<CarDataBaseManager, CarSkinDatabaseManager, DataNeonManager, DataWheelManager, DataMapManager,
           UIPrefabsManager>(GetNode());
    AddAll<DataLevelManager, DataUserManager, DataNameUserManager, GameplayDataManager>(GetNode());
    AddAll<DataMasterPass, DataDailyRWManager, DataDailyQuestManager, DailyDealManager, DataSpecialDealManager,
           DataLuckyMachine, DataChestReward, DataDailyDiscount>(GetNode());
}

void DataInitManager::Start() {
    Engine::Current().targetFrameRate = 80;
    Init();
    // Only a missing flag is written, so a value stored earlier is kept on later starts.
    if (!Prefs().HasKey("no_ads")) {
        Prefs().SetInt("no_ads", 0);
        Prefs().Flush();
    }
}

void DataInitManager::Init() {
    currentValueBar = 0;
    initDataState = InitDataState::datacar;
    // The routine of an earlier run is stopped first, or two of them would move the same bar.
    sequence.Stop();
    sequence = Run(InitDataIE());
    // Cleared before MakeAhead starts, so that it does not act on the flag of an earlier run.
    mapsRead = false;
    madeAhead.Stop();
    madeAhead = Run(MakeAhead());
}

void DataInitManager::SetCard(int value) {
    for (const Goods kind : kCardKinds) DataUserManager::Instance().AddCard(kind, value);
}

Routine DataInitManager::InitDataIE() {
    co_await RunStage(InitDataState::datacar, rangeInitCar, &CarDataBaseManager::InitData);
    co_await RunStage(InitDataState::dataskin, rangeInitCarSkin, &CarSkinDatabaseManager::InitData);
    co_await RunStage(InitDataState::dataneon, rangeInitCarNeon, &DataNeonManager::InitData);
    co_await RunStage(InitDataState::datawheel, rangeInitCarWheel, &DataWheelManager::InitData);
    co_await RunStage(InitDataState::map, rangeInitMap, &DataMapManager::InitData);
    // MakeAhead holds back the track art until this is set.
    mapsRead = true;
    co_await RunStage(InitDataState::dataMasterPass, rangeInitMasterPass, &DataMasterPass::Init);
    co_await RunStage(InitDataState::uiPrefabs, rangeInitUiPrefab, &UIPrefabsManager::Init);

    initDataState = InitDataState::scenes;
    // Runs in one go, with no frame in between, once every staged load has ended.
    InitRecords();
    // What is left is made as the scene asks for it, and no later frame is slowed by the rest.
    madeAhead.Stop();
    const SceneChange load = Scenes().Load(SceneName::Game);
    while (!load.IsDone()) {
        // A load that is half done puts the bar at 94 + 4 * 0.5 = 96.
        currentValueBar = rangeInitScenes.Lerp(load.Progress());
        co_await NextFrame();
    }

    while (!RemoteConfigController::Instance().IsInit()) co_await NextFrame();

    initDataState = InitDataState::finish;
    // The loading screen takes 100 as its signal to close, so it is set only when both the scene
    // and the remote configuration are ready.
    currentValueBar = 100;
}

Routine DataInitManager::MakeAhead() {
    for (const std::string& path : SoundsForTheGameScene()) {
        // With this wait before each sound and another after each unfinished step, no frame makes
        // more than one step of a sound.
        co_await NextFrame();
        for (art::SoundBuild build(path); !build.Step();) co_await NextFrame();
    }
    while (!mapsRead) co_await NextFrame();
    // Keeps the track art out of the frame in which the wait for the maps ended, as the call below
    // does its work without a pause.
    co_await NextFrame();
    LoadTrackArt(CurrentStageTrack());
}

// Steps the manager's routine by hand instead of awaiting it, so that the bar can follow the
// manager's progress after each step. The manager must already be on this node, as the result of
// the lookup is used unchecked.
template <class Manager>
Routine DataInitManager::RunStage(InitDataState stage, FloatRange range, Routine (Manager::*load)()) {
    initDataState = stage;
    Manager& manager = *GetNode().Find<Manager>();
    Routine loading = (manager.*load)();
    while (!loading.Step()) {
        currentValueBar = range.Lerp(manager.GetProcessLoad());
        co_await NextFrame();
    }
    // The loop moves the bar only after an unfinished step. This line shows the progress of the
    // last one, and is the only update for a load that ends in its first step.
    currentValueBar = range.Lerp(manager.GetProcessLoad());
}

} // namespace ribbon
