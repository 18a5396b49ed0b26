#pragma once

#include <string>

namespace ribbon {

class Camera;
class LevelMapControl;
class ParticleEffect;
class Stage;

/// What a race is drawn in, and what a track dresses: the stage's sky, light and fog, the race camera's background,
/// and the snow that falls on snowy maps.
struct RaceWorld {
    Stage& stage;
    Camera& camera;
    ParticleEffect* snow = nullptr;
};

/// The resource path of the track of the stage to be raced next: the current stage of the current map.
std::string CurrentStageTrack();

/// Replaces the race's track with a new one, built from the track file at `path` under the stage, and dresses the
/// stage for it (`SetMap`). `current` is the track it replaces, if any; it is destroyed at the end of the frame.
LevelMapControl& LoadMap(const RaceWorld& world, LevelMapControl* current, const std::string& path);

/// Puts a track at the world's origin, readies its props for a race (`LevelMapControl::Init`) and gives the stage
/// its sky, light and fog, the camera its background and the snow its switch.
void SetMap(const RaceWorld& world, LevelMapControl& map);

} // namespace ribbon
