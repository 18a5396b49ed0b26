#pragma once

#include <unordered_map>

#include "game/race/track/RoadLayout.h"

namespace ribbon {

/// The road seen from above, for the questions of what may stand where: how far a place is from the nearest road, of
/// all its stretches, and what else has been put down already.
class RoadPlan {
public:
    explicit RoadPlan(const RoadLayout& layout);

    /// Metres over the ground from a place to the nearest middle of the road, searching as far as `reach`.
    /// `ignore` leaves out a stretch, in metres along the road, such as the one under a bridge's own towers.
    float Distance(Vec2 place, float reach, std::pair<float, float> ignore = {0, -1}) const;
    /// Whether a circle keeps clear of the road's barriers by `margin` metres and of every circle taken so far.
    bool IsFree(Vec2 place, float radius, float margin = 0) const;
    /// Marks a circle as taken.
    void Take(Vec2 place, float radius);
    /// Marks a long, thin rectangle as taken, such as a river.
    void TakeStrip(Vec2 from, Vec2 to, float halfWidth);

    /// Metres from the middle of the road to the outside of its barriers.
    float Edge() const { return edge; }

    static Vec2 Plan(Vec3 place) { return {place.x, place.z}; }

private:
    using Cell = std::pair<int, int>;
    struct CellHash {
        size_t operator()(const Cell& cell) const { return size_t(cell.first) * 73856093u ^ size_t(cell.second); }
    };
    struct Circle {
        Vec2 centre;
        float radius;
    };
    struct Strip {
        Vec2 from;
        Vec2 to;
        float halfWidth;
    };

    static Cell CellOf(Vec2 place);
    template <class Visit>
    void ForCells(Vec2 place, float reach, const Visit& visit) const;

    const RoadLayout& layout;
    float edge;
    std::unordered_map<Cell, std::vector<int>, CellHash> stretches; ///< rows that begin a stretch in each cell
    std::unordered_map<Cell, std::vector<Circle>, CellHash> taken;
    std::vector<Strip> strips;
    float widest = 0; ///< metres: the radius of the largest circle taken
};

} // namespace ribbon
