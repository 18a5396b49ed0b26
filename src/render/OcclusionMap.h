#pragma once

#include <span>
#include <vector>

#include "engine/graphics/Occluders.h"
#include "render/View.h"

namespace ribbon::render {

/// A coarse picture of how near the solids in view lie, where they cover a cell of it wholly. Far scenery that lies
/// behind the towers, hills and walls beside the road is most of a frame's triangles, and a box tested against this
/// picture leaves it out before the graphics card sets up any of them.
///
/// Both sides are conservative: a solid marks only the cells that it covers wholly, at the depth of its farthest
/// corner, and a box is hidden only where every cell that it touches is marked nearer than its nearest corner.
class OcclusionMap {
public:
    static constexpr int kCellPixels = 8;

    explicit OcclusionMap(const View& view);

    /// Marks what the solids cover, placed by `model`.
    void Add(const Occluders& occluders, const Mat4& model);

    /// Whether all of a box, placed by `model`, lies behind what is marked.
    bool Hides(const Bounds& box, const Mat4& model) const;

private:
    struct Point {
        Vec2 cell;   ///< cells from the bottom left corner of the picture
        float depth; ///< metres along the view
    };
    /// From the space of `model` to clip space.
    Mat4 ToClip(const Mat4& model) const;
    /// None for a point before the picture's near side or beyond its far side.
    std::optional<Point> Project(const Mat4& toClip, Vec3 point) const;
    /// Marks what a convex solid covers, given by its corners.
    void Add(std::span<const Vec3> corners, const Mat4& toClip);
    void Fill(std::span<const Vec2> hull, float depth);

    const View& view;
    glm::ivec2 cells;
    Vec2 cellsPerUnit;         ///< across and up, from the picture's own units
    std::vector<float> depths; ///< of each cell, row by row: metres along the view beyond which all is hidden
    bool marked = false;
};

} // namespace ribbon::render
