#include "game/race/track/TrackDraft.h"

#include "art/model/Model.h"

namespace ribbon {
namespace {

constexpr int kRowsPerRun = 60; ///< about 120 m of road, drawn or left out together
/// Metres along a run's road of the scenery whose triangles a batch keeps as one range, to be drawn or left out
/// apart from the rest of the run's: a range round one place is often out of view or behind the towers before it,
/// where a whole run seldom is.
constexpr float kRangeLength = 40;
/// Metres from the road within which scenery falls in a range's first band; each band beyond is twice as wide, for
/// what is further off spans fewer pixels and is more often hidden.
constexpr float kFirstBand = 40;
constexpr int kBands = 4;

/// The range of a batch in which a shape falls, by its metres along its run and across the road: nearer first, along
/// the road and then away from it, so that what is near tends to be drawn first.
int RangeOf(float along, float across) {
    const float out = std::max(std::abs(across), kFirstBand / 2) / kFirstBand;
    const int band = std::clamp(int(std::floor(std::log2(out))) + 1, 0, kBands - 1);
    return std::max(0, int(along / kRangeLength)) * kBands + band;
}

uint64_t SeedOf(const std::string& text) {
    uint64_t seed = 1469598103934665603u; // FNV-1a
    for (const char c : text) seed = (seed ^ uint8_t(c)) * 1099511628211u;
    return seed;
}

} // namespace

TrackDraft::TrackDraft(TrackArt& art) : art(art), plan(art.layout), random(SeedOf(art.file.path)) {
    for (const RoadSegment& segment : art.layout.Segments()) {
        for (int first = segment.first; first + 1 < segment.end; first += kRowsPerRun) {
            runs.push_back({first, std::min(first + kRowsPerRun, segment.end - 1)});
        }
    }
    batches.resize(runs.size() * kDetails * kSides);
    occluders.resize(batches.size());
}

int TrackDraft::RunAt(float distance) const {
    const int row = art.layout.RowAt(distance);
    const auto run = std::ranges::find_if(runs, [&](const Run& r) { return row >= r.first && row < r.last; });
    return run == runs.end() ? int(runs.size()) - 1 : int(run - runs.begin());
}

void TrackDraft::Place(const std::shared_ptr<const art::Model>& model, const PlacedModel& where, float distance,
                       Detail detail) {
    PlacedModel placed = where;
    placed.model = model;
    if (placed.lap != 0 || model->parts.size() > 1) art.movers.push_back(placed);
    if (placed.lap != 0) return;
    const int run = RunAt(distance);
    const SplineSample road = art.layout.Level(distance);
    const float across = glm::dot(placed.position - road.position, glm::cross(kUp, road.forward));
    const Side side = std::abs(across) < plan.Edge() ? Side::Road : across < 0 ? Side::Left : Side::Right;
    const int range = RangeOf(distance - art.layout.Rows()[size_t(runs[size_t(run)].first)].distance, across);
    const Vec3 size = model->bounds.Size() * placed.scale;
    if (detail == Detail::Always && std::sqrt(size.y * std::max(size.x, size.z)) < kSmallModel) detail = Detail::Near;
    Batch(run, detail, side).Add(model->parts.front().surfaces, placed.Pose(), {}, range);
    occluders[Index(run, detail, side)].Add(model->occluders, placed.Pose());
    if (detail != Detail::Coarse)
        Batch(run, Detail::Small, side).Add(model->parts.front().details, placed.Pose(), {}, range);
}

std::shared_ptr<const art::Model> TrackDraft::Model(const std::string& name, int variant) const {
    return art::LoadModel(name, {.variant = variant, .night = art.sky.lit});
}

PlacedModel TrackDraft::OnLand(float distance, float offset, float turn, float scale, float height) const {
    const SplineSample level = art.layout.Level(distance);
    const Vec3 right = glm::cross(kUp, level.forward);
    Vec3 place = level.position + right * offset;
    place.y = kGroundLevel + height;
    return {.position = place, .rotation = LookRotation(level.forward) * AngleAxis(turn, kUp), .scale = scale};
}

void TrackDraft::Finish() {
    const float far = art.sky.environment.fog ? art.sky.environment.fogEnd : kInfinity;
    // The batches are only drawn: nothing measures them or collides with them, and they are most of a track's memory.
    const auto take = [](art::SurfaceBatch& batch) { return batch.Take(true); };
    for (int i = 0; i < std::ssize(runs); ++i) {
        for (int s = 0; s < kSides; ++s) {
            const auto add = [&](const char* name, Detail detail, float drawDistance, float drawFrom = 0) {
                const size_t index = Index(i, detail, Side(s));
                Occluders& solids = occluders[index];
                art.chunks.push_back(
                    {name, take(batches[index]), drawDistance, drawFrom,
                     solids.IsEmpty() ? nullptr : std::make_shared<const Occluders>(std::move(solids))});
            };
            add("Always", Detail::Always, far);
            add("Fine", Detail::Fine, kFineRange);
            add("Coarse", Detail::Coarse, far, kFineRange);
            add("Small", Detail::Small, std::min(far, art::kDetailDistance));
            add("Near", Detail::Near, std::min(far, kNearRange));
        }
    }
    art.land = {"Land", take(land), kInfinity};
    art.skyline = {"Skyline", take(skyline), kInfinity};
}

} // namespace ribbon
