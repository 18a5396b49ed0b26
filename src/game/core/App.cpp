#include "game/core/App.h"

#include "art/EffectPictures.h"
#include "engine/scene/SceneManager.h"
#include "game/core/DataInitManager.h"
#include "game/core/EventManager.h"
#include "game/core/GameScene.h"
#include "game/core/LogoLoading.h"
#include "game/core/SPLManager.h"

namespace ribbon {
namespace {

void BuildLogoScene(Scene& scene) {
    scene.AddScreen<LogoLoading>().SetActive(true);
}

void BuildLoadingScene(Scene& scene) {
    auto& loader = scene.Add<DataInitManager>("DataInitManager");
    scene.AddScreen<SPLManager>(loader).SetActive(true);
}

} // namespace

App::App(EngineSettings settings) : engine(std::move(settings)) {
    Scenes().Kept().Add<EventManager>("EventManager");

    art::RegisterEffectPictures();

    Scenes().Define(SceneName::Logo, BuildLogoScene);
    Scenes().Define(SceneName::Loading, BuildLoadingScene);
    Scenes().Define(SceneName::Game, BuildGameScene);
    Scenes().Load(SceneName::Logo);
}

} // namespace ribbon
