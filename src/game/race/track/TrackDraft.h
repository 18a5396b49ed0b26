#pragma once

#include <deque>

#include "art/model/SurfaceBatch.h"
#include "engine/math/Random.h"
#include "game/race/track/RoadPlan.h"
#include "game/race/track/TrackArt.h"

namespace ribbon {

/// Metres from the camera within which the fine versions of the road and its scenery are drawn, and beyond which
/// their coarse stand-ins take over.
inline constexpr float kFineRange = 170;
/// Metres from the camera within which a model is drawn that stands less than `kSmallModel` metres against the sky
/// (the root of its height times its width): further off it spans under 4 pixels of a 960 pixel high view, yet each
/// of its triangles would still cost as much to set up as a large one.
inline constexpr float kNearRange = 400;
inline constexpr float kSmallModel = 2;

/// Which versions of a length of road a shape belongs to.
enum class Detail {
    Always, ///< it has no coarse stand-in
    Fine,   ///< it is drawn near, and its stand-in beyond
    Coarse, ///< the stand-in
    Small,  ///< too small to be missed from afar
    Near,   ///< a whole model so small that it is lost from afar
};

/// Where a shape stands across the road. Scenery is batched by side, so that what lies beside the camera, out of
/// its narrow portrait view, is left out.
enum class Side { Road, Left, Right };
inline constexpr int kDetails = 5;
inline constexpr int kSides = 3;

/// A track's art while it is being made: the plan of what stands where, and the batches of each length of road.
struct TrackDraft {
    struct Run {
        int first; ///< row
        int last;  ///< row, shared with the next run of the same segment
    };

    explicit TrackDraft(TrackArt& art);

    /// The length of road nearest to a distance along it.
    int RunAt(float distance) const;
    art::SurfaceBatch& Batch(int run, Detail detail, Side side = Side::Road) {
        return batches[Index(run, detail, side)];
    }
    art::SurfaceBatch& Batch(float distance, Detail detail) { return Batch(RunAt(distance), detail); }
    /// Merges a model's still body into the run's batches and keeps its moving parts, if any, to be made as nodes.
    /// A model that has a coarse stand-in is `Fine`; the stand-in is `Coarse`. One that has none and is small is
    /// `Near`.
    void Place(const std::shared_ptr<const art::Model>& model, const PlacedModel& where, float distance,
               Detail detail = Detail::Always);
    /// A model by name, in the world's time of day and one of its colourings.
    std::shared_ptr<const art::Model> Model(const std::string& name, int variant = 0) const;
    /// Where something stands on the land, `offset` metres to the side of the road's middle at a distance, turned
    /// `turn` degrees from facing along the road.
    PlacedModel OnLand(float distance, float offset, float turn, float scale = 1, float height = 0) const;

    /// Hands the batches over to the art.
    void Finish();

    /// Of a run's batch in `batches` and `occluders`.
    static size_t Index(int run, Detail detail, Side side) {
        return (size_t(run) * kDetails + size_t(detail)) * kSides + size_t(side);
    }

    TrackArt& art;
    RoadPlan plan;
    Random random;
    std::vector<Run> runs;
    std::deque<art::SurfaceBatch> batches; ///< of each run, one for each `Detail` and `Side`
    std::vector<Occluders> occluders;      ///< of the models in each batch
    art::SurfaceBatch land;                ///< the ground and the water, drawn from everywhere
    art::SurfaceBatch skyline;
};

/// Bridges, tunnels and flyovers: what the road passes over, through or under; and the crossings of its streets.
void AddLandmarks(TrackDraft& draft);
/// The grid's boxes and gantry; the finish line's checks and arch, and the flags and stands along the run to it.
void AddStartAndFinish(TrackDraft& draft);
/// The models that the track file places, and the theme's scenery along the road.
void PlantScenery(TrackDraft& draft);
/// The land to the horizon and the skyline round it.
void AddSurroundings(TrackDraft& draft);

} // namespace ribbon
