/*
 * Starts the game: the constructor builds the engine, adds the platform and event hosts, sets up
 * the mixer and the picture subjects, names the three scenes and loads the logo. The scenes' build
 * functions are only registered here and run when their scene is loaded.
 */
#include "game/core/App.h"

#include "art/EffectPictures.h"
#include "engine/scene/SceneManager.h"
#include "game/cars/CarStudio.h"
#include "game/core/AudioManager.h"
#include "game/core/DataInitManager.h"
#include "game/core/EventManager.h"
#include "game/core/GameScene.h"
#include "game/core/LogoLoading.h"
#include "game/core/SPLManager.h"
#include "game/race/track/TrackStudio.h"
#include "game/services/Platform.h"
#include "game/services/ServiceSetUp.h"

namespace ribbon {
namespace {

void BuildLogoScene(Scene& scene) {
    scene.AddScreen<LogoLoading>().SetActive(true);
}

void BuildLoadingScene(Scene& scene) {
    AddServices(scene);
    // Made before the screen, which is given a reference to it.
    auto& loader = scene.Add<DataInitManager>("DataInitManager");
    scene.AddScreen<SPLManager>(loader).SetActive(true);
}

} // namespace

// The engine is built in the initialiser list, since everything in the body goes through it.
App::App(EngineSettings settings, const platform::Provider& services) : engine(std::move(settings)) {
    Scenes().Kept().Add<PlatformHost>("Platform", services);
    Scenes().Kept().Add<EventManager>("EventManager");

    SetUpMixer();
    art::RegisterEffectPictures();
    RegisterCarPictures();
    RegisterTrackPictures();

    Scenes().Define(SceneName::Logo, BuildLogoScene);
    Scenes().Define(SceneName::Loading, BuildLoadingScene);
    Scenes().Define(SceneName::Game, BuildGameScene);
    // Last, because a scene must be defined before it is loaded by name.
    Scenes().Load(SceneName::Logo);
}

} // namespace ribbon
