#include "game/core/DataInitManager.h"

#include "engine/Engine.h"
#include "engine/data/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "game/core/App.h"

namespace ribbon {
namespace {

// Each stage's share of the bar. Only the very end of loading may show 100.
constexpr FloatRange rangeInitScenes{90, 98};

} // namespace

void DataInitManager::Awake() {
    GetNode().KeepAcrossLoads();
}

void DataInitManager::Start() {
    Engine::Current().targetFrameRate = 80;
    Init();
    if (!Prefs().HasKey("no_ads")) {
        Prefs().SetInt("no_ads", 0);
        Prefs().Flush();
    }
}

void DataInitManager::Init() {
    currentValueBar = 0;
    initDataState = InitDataState::datacar;
    sequence.Stop();
    sequence = Run(InitDataIE());
}

Routine DataInitManager::InitDataIE() {
    initDataState = InitDataState::scenes;
    const SceneChange load = Scenes().Load(SceneName::Game);
    while (!load.IsDone()) {
        currentValueBar = rangeInitScenes.Lerp(load.Progress());
        co_await NextFrame();
    }

    initDataState = InitDataState::finish;
    currentValueBar = 100;
}

Routine DataInitManager::RunStage(InitDataState stage, FloatRange range, Routine loading,
                                  std::function<float()> fraction) {
    initDataState = stage;
    while (!loading.Step()) {
        currentValueBar = range.Lerp(fraction());
        co_await NextFrame();
    }
    currentValueBar = range.Lerp(fraction());
}

} // namespace ribbon
