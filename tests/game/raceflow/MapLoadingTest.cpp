/*
 * Loads tracks into a bare stage, without the rest of the game, and checks how each one dresses
 * the stage, replaces the track before it and shares its art. LoadMap takes the old map, or null
 * for the first, and gives back the new one; SetMap applies a map's settings to the stage again.
 */
#include "game/raceflow/MapLoading.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Stage.h"
#include "engine/particles/ParticleEffect.h"
#include "game/race/LevelMapControl.h"
#include "game/race/props/InCreaseSpeedRoadBox.h"
#include "game/race/track/TrackArt.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

class MapLoading : public EngineTest {
protected:
    // Members are made in the order they are declared, so the stage has to come first: the camera
    // and the snow hang on its node, and `world` refers to all three.
    Stage& stage = TestScene().Add<Stage>("World");
    Camera& camera = stage.GetNode().AddChild("Camera").Add<Camera>();
    ParticleEffect& snow = AddEffect(stage.GetNode(), "Snow");
    RaceWorld world{stage, camera, &snow};
};

TEST_F(MapLoading, ATrackDressesTheStageInItsSkyAndFog) {
    LevelMapControl& map = LoadMap(world, nullptr, "Tracks/City/3");
    EXPECT_EQ(&map.GetNode().GetScene(), &stage.GetNode().GetScene());
    EXPECT_EQ(stage.environment, map.levelConfig.environment);
    EXPECT_TRUE(stage.environment.fog);
    EXPECT_EQ(camera.background, Camera::Background::Sky);
    EXPECT_EQ(camera.backgroundColor, map.levelConfig.environment.skyLight);
    EXPECT_FALSE(snow.GetNode().IsActive()) << "it snows only on snowy maps";

    // Changing the loaded map's fields does nothing until SetMap applies them, so both changes are
    // made before it.
    map.mapType = MapType::Snow_Track;
    map.environmentType = EnvironmentType::SkyDome;
    SetMap(world, map);
    EXPECT_TRUE(snow.GetNode().IsActive());
    EXPECT_EQ(camera.background, Camera::Background::Solid) << "a track with its own dome hides the stage's sky";
}

TEST_F(MapLoading, ANewTrackReplacesTheOldAndIsReadiedForItsRace) {
    LevelMapControl& first = LoadMap(world, nullptr, "Tracks/City/1");
    first.GetNode().SetLocalPosition({5, 0, 5});
    // A weak pointer, because a shared one would itself keep the old art alive and the check below
    // could not hold.
    const std::weak_ptr<const TrackArt> firstArt = LoadTrackArt("Tracks/City/1");
    LevelMapControl& second = LoadMap(world, &first, "Tracks/City/2");
    EXPECT_TRUE(first.GetNode().IsDoomed());
    EXPECT_TRUE(firstArt.expired()) << "the old track's art goes before the new one is made";
    EXPECT_EQ(second.GetNode().Position(), Vec3(0));
    const auto shown =
        std::ranges::count_if(second.inCreaseSpeedRoadBoxes, [](auto* pad) { return pad->GetNode().IsActive(); });
    EXPECT_EQ(shown, 3) << "half of its pads, but at least three, are drawn for the race";
    // The old track is only marked for removal by LoadMap; its node leaves the stage with the next
    // step, so the children are counted after it.
    Step();
    EXPECT_EQ(stage.GetNode().Children().size(), 3u) << "the camera, the snow and the one track";
}

TEST_F(MapLoading, ARestartOnTheSameTrackReusesItsArt) {
    LevelMapControl& first = LoadMap(world, nullptr, "Tracks/City/2");
    const auto meshOf = [](const LevelMapControl& map) {
        return map.GetNode().FindAll<MeshRenderer>().front()->surfaces.front().mesh;
    };
    const auto mesh = meshOf(first);
    // Unlike a change to another track, this must not let the art go before the new map has taken
    // it up.
    LevelMapControl& again = LoadMap(world, &first, "Tracks/City/2");
    EXPECT_EQ(meshOf(again), mesh);
}

} // namespace
} // namespace ribbon
