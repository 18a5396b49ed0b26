/*
 * Tells how near the road comes to a spot on the ground, and whether a circle there would overlap
 * the road or anything already taken. The constructor files the road's stretches in a grid, so
 * that a query looks only at cells around its spot. Taken circles and strips count only in later
 * queries, so each must be recorded before the next spot is tried.
 */
#include "game/race/track/RoadPlan.h"

#include "game/race/track/TrackArt.h"

namespace ribbon {
namespace {

constexpr float kCellSize = 32; ///< metres

float DistanceToStretch(Vec2 place, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // The floor under the divisor turns a stretch of no length into a point instead of dividing by
    // zero.
    const float t = Clamp01(glm::dot(place - from, along) / std::max(glm::dot(along, along), 1e-6f));
    return glm::distance(place, from + along * t);
}

} // namespace

RoadPlan::RoadPlan(const RoadLayout& layout) : layout(layout), edge(layout.Width() + kShoulder + kBarrierDepth) {
    const std::vector<RoadRow>& rows = layout.Rows();
    for (const RoadSegment& segment : layout.Segments()) {
        // Index i stands for the road from row i to the next, so the gaps between segments are not
        // listed.
        for (int i = segment.first; i + 1 < segment.end; ++i) {
            // A stretch is listed in every cell that its ends fall in; stretches are far shorter than a cell.
            const Cell a = CellOf(Plan(rows[i].position));
            const Cell b = CellOf(Plan(rows[i + 1].position));
            stretches[a].push_back(i);
            if (b != a) stretches[b].push_back(i);
        }
    }
}

RoadPlan::Cell RoadPlan::CellOf(Vec2 place) {
    // Rounding down keeps -5 m in cell -1, apart from +5 m in cell 0.
    return {int(std::floor(place.x / kCellSize)), int(std::floor(place.y / kCellSize))};
}

template <class Visit>
void RoadPlan::ForCells(Vec2 place, float reach, const Visit& visit) const {
    const Cell low = CellOf(place - Vec2(reach));
    const Cell high = CellOf(place + Vec2(reach));
    for (int x = low.first; x <= high.first; ++x) {
        for (int y = low.second; y <= high.second; ++y) visit(Cell{x, y});
    }
}

// Only a result below `reach` is dependable: farther stretches may lie in unvisited cells, and
// infinity means none was found. `ignore` goes by the distance of a stretch's first row.
float RoadPlan::Distance(Vec2 place, float reach, std::pair<float, float> ignore) const {
    const std::vector<RoadRow>& rows = layout.Rows();
    float nearest = kInfinity;
    ForCells(place, reach, [&](const Cell& cell) {
        const auto found = stretches.find(cell);
        if (found == stretches.end()) return;
        for (const int i : found->second) {
            if (rows[i].distance >= ignore.first && rows[i].distance <= ignore.second) continue;
            nearest = std::min(nearest, DistanceToStretch(place, Plan(rows[i].position), Plan(rows[i + 1].position)));
        }
    });
    return nearest;
}

bool RoadPlan::IsFree(Vec2 place, float radius, float margin) const {
    if (Distance(place, radius + edge + margin) < radius + edge + margin) return false;
    bool free = true;
    // A circle is filed only under its centre's cell, so the search widens by the largest radius
    // taken: 2 m against 40 m looks 42 m around.
    ForCells(place, radius + widest, [&](const Cell& cell) {
        const auto found = taken.find(cell);
        if (!free || found == taken.end()) return;
        for (const Circle& circle : found->second) {
            if (glm::distance(circle.centre, place) < circle.radius + radius) free = false;
        }
    });
    return free && std::ranges::none_of(strips, [&](const Strip& strip) {
               return DistanceToStretch(place, strip.from, strip.to) < strip.halfWidth + radius;
           });
}

void RoadPlan::Take(Vec2 place, float radius) {
    taken[CellOf(place)].push_back({place, radius});
    widest = std::max(widest, radius);
}

void RoadPlan::TakeStrip(Vec2 from, Vec2 to, float halfWidth) {
    strips.push_back({from, to, halfWidth});
}

} // namespace ribbon
