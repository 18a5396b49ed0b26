#pragma once

#include "art/model/Model.h"
#include "game/race/track/RoadLayout.h"
#include "game/race/track/TrackTheme.h"

namespace ribbon {

/// Metres below the start of the road at which the land lies.
inline constexpr float kGroundLevel = -0.3f;
/// Metres that a barrier's rail is thick, from its inner face outward.
inline constexpr float kRailThickness = 2;

/// A length of barrier that stops cars.
struct RailBox {
    Vec3 center{0};
    Quat rotation = kNoRotation;
    Vec3 size{kRailThickness, 3, 4}; ///< metres
};

/// A model that stands somewhere along the track, in one piece or with parts that move.
struct PlacedModel {
    std::shared_ptr<const art::Model> model;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    float scale = 1;
    int lap = 0; ///< 1 shown on the first lap only, 2 from the second on, 0 always

    Mat4 Pose() const { return Compose(position, rotation, Vec3(scale)); }
};

/// Shapes that are drawn together: the road, the barriers and the scenery of one length of the track, merged by
/// material so that the few meshes that are in view cost little to draw.
struct ArtChunk {
    std::string name;
    std::vector<Surface> surfaces;
    float drawDistance = kInfinity;             ///< metres
    float drawFrom = 0;                         ///< metres: for the coarse stand-ins of what is drawn finely near
    std::shared_ptr<const Occluders> occluders; ///< of the models merged into it
};

/// Everything that a track file gives, worked out once and shared by every race on it: the road's geometry, its
/// meshes and the shapes of its colliders. Building a race then only makes nodes.
struct TrackArt {
    TrackFile file;
    TrackTheme theme;
    ThemeSky sky;
    RoadLayout layout;

    std::vector<ArtChunk> chunks;                           ///< along the road
    ArtChunk land;                                          ///< the ground and the water, seen from everywhere
    ArtChunk skyline;                                       ///< drawn round the camera, wherever it is
    std::vector<std::shared_ptr<const Mesh>> roadColliders; ///< of each stretch of road, in world space
    std::vector<RailBox> rails;
    std::vector<PlacedModel> movers; ///< models with moving parts, and those that come and go with the laps
    std::vector<TrackThing> things;  ///< what the file places along the road
    std::vector<std::pair<float, float>> tunnels; ///< metres along the road
    std::vector<std::pair<float, float>> bridges;
    /// Metres along the road where traffic crosses the barriers.
    std::vector<std::pair<float, float>> openings;
    Vec3 middle{0};   ///< of the whole road, over the ground
    float finish = 0; ///< metres along the road of the finish line
    float grid = 0;   ///< of the front row

    explicit TrackArt(TrackFile file);
};

/// The art of a track file, built on first use.
std::shared_ptr<const TrackArt> LoadTrackArt(const std::string& path);

} // namespace ribbon
