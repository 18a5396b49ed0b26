// The grid, painted on the road under a gantry, and the finish line, chequered under its arch.

#include "game/race/track/RoadMeshes.h"
#include "game/race/track/TrackDraft.h"

namespace ribbon {
namespace {

using art::MeshBuilder;

constexpr float kPaintHeight = 0.01f; ///< metres over the road
constexpr float kLineWidth = 0.22f;
constexpr float kCheck = 1.2f; ///< metres a side of each square of the finish line
constexpr int kCheckRows = 3;
constexpr float kFlagsBefore = 130; ///< metres of the run to the line that flags line
constexpr float kFlagsAfter = 40;
constexpr float kFlagEvery = 14;
constexpr float kGrandstandBefore = 16; ///< metres from the line to the middle of each stand
constexpr float kSlotWidth = 2.9f;      ///< of a grid box
constexpr float kSlotLength = 5.2f;
constexpr float kGantryAhead = 14; ///< metres beyond the front row
/// The arch is made for a road of this half-width and grows or shrinks with the road.
constexpr float kArchRoad = 7;

/// A strip painted on the road from `from` to `to`, metres along and across it.
void Paint(MeshBuilder& builder, const RoadLayout& layout, Vec2 from, Vec2 to) {
    const SplineSample a = layout.At(from.y);
    const SplineSample b = layout.At(to.y);
    const auto at = [&](const SplineSample& s, float u) { return s.TransformPoint({u, kPaintHeight, 0}); };
    builder.Quad(at(a, to.x), at(a, from.x), at(b, from.x), at(b, to.x));
}

void AddGridPaint(TrackDraft& draft, MeshBuilder& builder) {
    const TrackArt& art = draft.art;
    const RoadLayout& layout = art.layout;
    builder.Paint(art.theme.road.grid[0]);
    const float edge = layout.Width();
    // The start line across the road, just ahead of the front row.
    Paint(builder, layout, {-edge, art.grid + 3}, {edge, art.grid + 3.6f});
    for (int slot = 0; slot < 6; ++slot) {
        const float side = slot % 2 == 0 ? -1.f : 1.f;
        const float front = art.grid + 2.4f - float(slot / 2) * 9 - (side > 0 ? 3 : 0);
        const float middle = side * 2.6f;
        const float half = kSlotWidth / 2;
        Paint(builder, layout, {middle - half, front - kLineWidth}, {middle + half, front});
        Paint(builder, layout, {middle - half, front - kSlotLength}, {middle - half + kLineWidth, front});
        Paint(builder, layout, {middle + half - kLineWidth, front - kSlotLength}, {middle + half, front});
    }
}

void AddFinishPaint(TrackDraft& draft, MeshBuilder& builder) {
    const TrackArt& art = draft.art;
    const float edge = art.layout.Width() + 1;
    const int across = int(std::ceil(2 * edge / kCheck));
    for (int row = 0; row < kCheckRows; ++row) {
        for (int column = 0; column < across; ++column) {
            builder.Paint(art.theme.road.grid[(row + column) % 2]);
            const float u = -edge + float(column) * kCheck;
            const float along = art.finish + (float(row) - float(kCheckRows) / 2) * kCheck;
            Paint(builder, art.layout, {u, along}, {std::min(u + kCheck, edge), along + kCheck});
        }
    }
}

/// A model that spans the road, standing on the land under it at a distance.
void Straddle(TrackDraft& draft, const std::string& name, float distance) {
    if (name.empty()) return;
    const TrackArt& art = draft.art;
    const auto model = draft.Model(name);
    const float scale = (art.layout.Width() + kShoulder) / (kArchRoad + kShoulder);
    PlacedModel placed = draft.OnLand(distance, 0, 0, scale);
    placed.position.y = art.layout.At(distance).position.y;
    draft.Place(model, placed, distance);
    const Vec3 right = placed.rotation * kRight;
    for (const float side : {-1.f, 1.f}) {
        draft.plan.Take(RoadPlan::Plan(placed.position + right * (side * (draft.plan.Edge() + 2))), 3);
    }
}

/// Flags along both sides of the run to the line, and a stand full of people on each side just before it.
void AddFinishCrowd(TrackDraft& draft) {
    const TrackArt& art = draft.art;
    const ThemeLandmarks& look = art.theme.landmarks;
    const float edge = draft.plan.Edge();
    for (const float side : {-1.f, 1.f}) {
        if (!look.grandstand.empty()) {
            const auto stand = draft.Model(look.grandstand);
            const float at = art.finish - kGrandstandBefore;
            PlacedModel placed = draft.OnLand(at, side * (edge + 3 + 4.5f), 90 * side);
            if (draft.plan.IsFree(RoadPlan::Plan(placed.position), 4.5f, 2)) {
                draft.Place(stand, placed, at);
                draft.plan.Take(RoadPlan::Plan(placed.position), stand->footRadius);
            }
        }
        if (look.flag.empty()) continue;
        const auto flag = draft.Model(look.flag);
        for (float at = art.finish - kFlagsBefore; at <= art.finish + kFlagsAfter; at += kFlagEvery) {
            const PlacedModel placed = draft.OnLand(at, side * (edge + 0.6f), 90 * side);
            if (!draft.plan.IsFree(RoadPlan::Plan(placed.position), 0.3f)) continue;
            draft.Place(flag, placed, at, Detail::Fine);
            draft.plan.Take(RoadPlan::Plan(placed.position), 1);
        }
    }
}

} // namespace

void AddStartAndFinish(TrackDraft& draft) {
    MeshBuilder& paint = draft.Batch(draft.art.finish, Detail::Fine).For(ThemeMaterial("", true));
    AddFinishPaint(draft, paint);
    MeshBuilder& grid = draft.Batch(draft.art.grid, Detail::Fine).For(ThemeMaterial("", true));
    AddGridPaint(draft, grid);
    const std::string& arch = draft.art.file.arch.empty() ? draft.art.theme.landmarks.finish : draft.art.file.arch;
    Straddle(draft, arch, draft.art.finish);
    const std::string& gantry = draft.art.file.gantry.empty() ? draft.art.theme.landmarks.start : draft.art.file.gantry;
    Straddle(draft, gantry, draft.art.grid + kGantryAhead);
    AddFinishCrowd(draft);
}

} // namespace ribbon
