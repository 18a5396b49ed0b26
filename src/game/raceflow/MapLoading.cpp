/*
 * Swaps one race track for another: the old one is let go, the new one is built under the stage,
 * and SetMap then readies it and dresses the stage.
 */
#include "game/raceflow/MapLoading.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Stage.h"
#include "engine/particles/ParticleEffect.h"
#include "game/data/DataMapManager.h"
#include "game/race/LevelMapControl.h"
#include "game/race/track/TrackBuilder.h"

namespace ribbon {

std::string CurrentStageTrack() {
    DataMapManager& maps = DataMapManager::Instance();
    // The user's currentMapIndex must lie within the current map's list of tracks.
    return maps.GetCurrentMapData().listMap.at(maps.GetCurrentMapDataUser().currentMapIndex);
}

LevelMapControl& LoadMap(const RaceWorld& world, LevelMapControl* current, const std::string& path) {
    if (current) {
        // Needs the old track alive, so it comes before Destroy.
        LetGoOfTrack(*current, path);
        current->GetNode().Destroy();
    }
    LevelMapControl& map = BuildTrack(world.stage.GetNode(), path);
    SetMap(world, map);
    return map;
}

void SetMap(const RaceWorld& world, LevelMapControl& map) {
    Node& node = map.GetNode();
    node.SetLocalPosition(Vec3(0));
    node.SetLocalRotation(kNoRotation);
    node.SetActive(true);
    map.Init();

    const Environment& environment = map.levelConfig.environment;
    world.stage.environment = environment;
    // A track with a dome of its own draws it in front of a plain colour; the others show the stage's sky.
    const bool ownSky = map.environmentType == EnvironmentType::SkyDome;
    world.camera.background = ownSky ? Camera::Background::Solid : Camera::Background::Sky;
    world.camera.backgroundColor = environment.skyLight;
    // Snow is optional. The switch is set both ways, so snow left on by the previous track stops
    // on one without it.
    if (world.snow) world.snow->GetNode().SetActive(map.mapType == MapType::Snow_Track);
}

} // namespace ribbon
