/*
 * Fills the race manager's hooks with lambdas that pass each call on to the camera or the blur.
 * They hold references, so no hook may be called once its target is gone.
 */
#include "game/race/camera/CameraLinks.h"

#include "game/race/camera/BlurManager.h"
#include "game/race/camera/CameraControl.h"
#include "game/raceflow/GameManager.h"

namespace ribbon {

void ConnectRaceCamera(GameManager& race, CameraControl& camera, BlurManager& blur) {
    RaceCameraHooks& calls = race.camera;
    calls.setMapBoss = [&camera](bool isMapBoss) { camera.InitData(isMapBoss); };
    // Looks the player up when the hook is called.
    calls.init = [&camera, &race] { camera.Init(race.Player()); };
    calls.respawn = [&camera] { camera.Respawn(); };
    calls.reset = [&camera] { camera.Reset(); };
    calls.startShake = [&camera](Vec3 direction, float power) { camera.StartShake(direction, power); };
    calls.startNitro = [&camera] { camera.StartNitro(); };
    calls.endNitro = [&camera] { camera.EndNitro(); };
    calls.finish = [&camera] { camera.Finish(); };

    race.blur.setMat = [&blur](float width, float strength) { blur.SetMat(width, strength); };
    race.blur.setActive = [&blur](bool shown) { blur.GetNode().SetActive(shown); };
    // Looks the player up right now, so the race must already have one when the two are connected.
    blur.player = &race.Player();
}

} // namespace ribbon
