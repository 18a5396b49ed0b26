/*
 * Builds the game scene by adding its managers, its world and camera, and the race, and then
 * connecting them. The order matters where one object is handed to another: the camera needs the
 * world's node, and the race needs both the world and the camera. While the first-launch key is
 * missing, the name screen is added as well.
 */
#include "game/core/GameScene.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Stage.h"
#include "engine/scene/Scene.h"
#include "game/cars/DataBaseObject.h"
#include "game/cars/PoolObjectManager.h"
#include "game/cars/RenderCar.h"
#include "game/core/AudioManager.h"
#include "game/core/AudioName.h"
#include "game/core/UIName.h"
#include "game/data/DataModeGameController.h"
#include "game/features/energy/EnergyManager.h"
#include "game/features/energy/EnergySystem.h"
#include "game/features/offers/BoosterOffers.h"
#include "game/features/rewardprogress/DataRwProcessManager.h"
#include "game/home/DataSuggestBuyCarManager.h"
#include "game/home/DataTryCarManager.h"
#include "game/home/HomeUI.h"
#include "game/race/camera/BlurManager.h"
#include "game/race/camera/CameraControl.h"
#include "game/race/camera/CameraLinks.h"
#include "game/race/rivals/RivalLinks.h"
#include "game/race/skills/RocketController.h"
#include "game/raceflow/GameManager.h"
#include "game/services/ImmersiveManager.h"
#include "game/ui/UIManager.h"

namespace ribbon {

void BuildGameScene(Scene& scene) {
    scene.Add<AudioManager>("AudioManager");
    scene.Add<DataModeGameController>("DataModeGameController");
    // Both energy components share one node.
    scene.Add<EnergySystem>("Energy").GetNode().Add<EnergyManager>();
    scene.Add<ImmersiveManager>("ImmersiveManager");
    scene.Add<DataBaseObject>("DataBaseObject");
    scene.Add<PoolObjectManager>("PoolObjectManager");
    scene.Add<RenderCar>("RenderCar");
    scene.Add<RocketController>("RocketController");
    UIManager& hub = scene.Add<UIManager>("UIManager");
    scene.Add<DataSuggestBuyCarManager>("DataSuggestBuyCarManager");
    scene.Add<DataTryCarManager>("DataTryCarManager");
    scene.Add<DataRwProcessManager>("DataRwProcessManager");
    hub.Get<HomeUI>();
    Stage& world = scene.Add<Stage>("World");
    CameraControl& camera = AddRaceCamera(world.GetNode());
    // Sits on a child of the camera's node, and is given the same camera that the race gets below.
    BlurManager& blur = camera.GetNode().AddChild("SpeedBlur").Add<BlurManager>(camera.c);
    GameManager& race = scene.Add<GameManager>("GameManager", world, camera.c);
    // These links take references to the objects made above, so they come after all of them.
    ConnectRaceCamera(race, camera, blur);
    ConnectRivals(race, camera.c);
    ConnectBoosterOffers(race);
    if (UIName::IsWanted()) {
        // Must exist before the name screen starts, because that screen selects its first car at
        // once and plays a click through AudioName. It also draws the car through RenderCar, added
        // earlier.
        scene.Add<AudioName>("AudioName");
        scene.AddScreen<UIName>().SetActive(true);
    }
}

} // namespace ribbon
