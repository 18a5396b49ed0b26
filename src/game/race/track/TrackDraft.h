#pragma once

#include <deque>

#include "art/model/SurfaceBatch.h"
#include "engine/math/Random.h"
#include "game/race/track/RoadPlan.h"
#include "game/race/track/TrackArt.h"

namespace ribbon {

/// A track's art while it is being made: the plan of what stands where, and the batches of each length of road.
struct TrackDraft {
    struct Run {
        int first; ///< row
        int last;  ///< row, shared with the next run of the same segment
    };

    explicit TrackDraft(TrackArt& art);

    /// The length of road nearest to a distance along it.
    int RunAt(float distance) const;
    /// Merges a model's still body into the run's batches and keeps its moving parts, if any, to be made as nodes.
    void Place(const std::shared_ptr<const art::Model>& model, const PlacedModel& where, float distance);
    /// A model by name, in the world's time of day and one of its colourings.
    std::shared_ptr<const art::Model> Model(const std::string& name, int variant = 0) const;
    /// Where something stands on the land, `offset` metres to the side of the road's middle at a distance, turned
    /// `turn` degrees from facing along the road.
    PlacedModel OnLand(float distance, float offset, float turn, float scale = 1, float height = 0) const;

    /// Hands the batches over to the art.
    void Finish();

    TrackArt& art;
    RoadPlan plan;
    Random random;
    std::vector<Run> runs;
    std::deque<art::SurfaceBatch> near;    ///< of each run
    std::deque<art::SurfaceBatch> details; ///< of each run, left out from afar
    art::SurfaceBatch land;                ///< the ground and the water, drawn from everywhere
    art::SurfaceBatch skyline;
};

/// Bridges, tunnels and flyovers: what the road passes over, through or under.
void AddLandmarks(TrackDraft& draft);
/// The grid's boxes and gantry, the finish line's checks and arch.
void AddStartAndFinish(TrackDraft& draft);
/// The models that the track file places, and the theme's scenery along the road.
void PlantScenery(TrackDraft& draft);
/// The land to the horizon and the skyline round it.
void AddSurroundings(TrackDraft& draft);

} // namespace ribbon
