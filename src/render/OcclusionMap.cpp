/*
 * Draws solids into a coarse grid of depths on the CPU and tests boxes against it. Add projects a
 * solid's corners to cells and takes their convex hull, and Fill lowers the depth of the cells
 * inside; Hides projects a box the same way and looks for a touched cell that is not nearer. A
 * solid hides only boxes tested after it was added. The view is held by reference and must outlive
 * the map.
 */
#include "render/OcclusionMap.h"

#include <algorithm>
#include <array>
#include <utility>

namespace ribbon::render {
namespace {

float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

/// The outline of points, anticlockwise, by the monotone chain.
std::vector<Vec2> HullOf(std::vector<Vec2> points) {
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3) return {};
    std::vector<Vec2> hull(points.size() * 2);
    size_t k = 0;
    for (const Vec2 point : points) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], point) <= 0) --k;
        hull[k++] = point;
    }
    // The way back builds the upper side. The bound lower keeps it from popping points of the
    // finished lower side, whose last point is where this one starts.
    for (size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
        hull[k++] = points[i - 1];
    }
    // The chain closes on its starting point, so the last entry repeats the first and is dropped.
    // Points that all lie on one line leave two here and yield no outline.
    hull.resize(k - 1);
    return hull.size() >= 3 ? hull : std::vector<Vec2>{};
}

/// Where a horizontal line crosses a convex outline: from its left to its right, or an empty span.
Vec2 SpanAt(std::span<const Vec2> hull, float y) {
    Vec2 span(kInfinity, -kInfinity);
    for (size_t i = 0; i < hull.size(); ++i) {
        const Vec2 a = hull[i];
        const Vec2 b = hull[(i + 1) % hull.size()];
        // Only an edge wholly above or below the line is passed over; one that merely touches it
        // still counts, so the span at the outline's very top or bottom is not empty.
        if ((y < a.y && y < b.y) || (y > a.y && y > b.y)) continue;
        const float x = a.y == b.y ? a.x : a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
        span = {std::min(span.x, x), std::max(span.y, x)};
        if (a.y == b.y) span = {std::min(span.x, b.x), std::max(span.y, b.x)};
    }
    return span;
}

/// The lowest and highest point of an outline.
std::pair<float, float> HeightsOf(std::span<const Vec2> hull) {
    const auto [lowest, highest] = std::ranges::minmax(hull, {}, [](Vec2 point) { return point.y; });
    return {lowest.y, highest.y};
}

} // namespace

// The cell count rounds up, so 1081 pixels take 136 cells. Clip coordinates plus 1 run from 0 to
// 2, hence the factor of a half in cellsPerUnit. Depths begin at infinity, at which a cell hides
// nothing.
OcclusionMap::OcclusionMap(const View& view)
    : view(view),
      cells((view.size + OcclusionMap::kCellPixels - 1) / OcclusionMap::kCellPixels),
      cellsPerUnit(Vec2(view.size) / float(kCellPixels) * 0.5f),
      depths(size_t(cells.x) * size_t(cells.y), kInfinity) {}

Mat4 OcclusionMap::ToClip(const Mat4& model) const {
    // Coarse as the map is, it needs none of the precision that moving the eye to the origin first keeps.
    Mat4 fromEye = model;
    fromEye[3] -= Vec4(view.eye, 0);
    return view.eyeToClip * fromEye;
}

std::optional<OcclusionMap::Point> OcclusionMap::Project(const Mat4& toClip, Vec3 point) const {
    const Vec4 clip = toClip * Vec4(point, 1);
    // For this projection w is the depth along the view. Testing it before the division keeps
    // points behind the eye from being mirrored into the picture.
    if (clip.w < view.depthRange.x || clip.w > view.depthRange.y) return std::nullopt;
    return Point{(Vec2(clip) / clip.w + 1.f) * cellsPerUnit, clip.w};
}

void OcclusionMap::Add(std::span<const Vec3> corners, const Mat4& toClip) {
    std::vector<Vec2> points;
    points.reserve(corners.size());
    float farthest = 0;
    for (const Vec3 corner : corners) {
        // What the near or far side of the picture cuts is not drawn whole.
        const std::optional<Point> point = Project(toClip, corner);
        if (!point) return;
        points.push_back(point->cell);
        farthest = std::max(farthest, point->depth);
    }
    Fill(HullOf(std::move(points)), farthest);
}

void OcclusionMap::Add(const Occluders& occluders, const Mat4& model) {
    const Mat4 toClip = ToClip(model);
    uint32_t begin = 0;
    // Each entry is one past the solid's last corner in the shared list: ends of 8 and 14 mean
    // corners 0 to 7 and 8 to 13.
    for (const uint32_t end : occluders.ends) {
        Add(std::span(occluders.corners).subspan(begin, end - begin), toClip);
        begin = end;
    }
}

void OcclusionMap::Fill(std::span<const Vec2> hull, float depth) {
    if (hull.empty()) return;
    const auto [low, high] = HeightsOf(hull);
    // A cell is covered when the outline holds both its lower and upper edges, for the outline is convex.
    const int firstRow = std::max(0, int(std::ceil(low)));
    // An outline from 2.3 to 5.8 in height covers rows 3 and 4 from edge to edge, so the loop runs
    // from 3 up to but not including 5.
    const int lastRow = std::min(cells.y, int(std::floor(high)));
    Vec2 below = SpanAt(hull, float(firstRow));
    for (int row = firstRow; row < lastRow; ++row) {
        const Vec2 above = SpanAt(hull, float(row + 1));
        // The narrower of the two edges counts on each side: spans of 1.2 to 6.5 below and 2.4 to
        // 5.9 above fill columns 3 and 4.
        const int first = std::max(0, int(std::ceil(std::max(below.x, above.x))));
        const int last = std::min(cells.x, int(std::floor(std::min(below.y, above.y))));
        for (int column = first; column < last; ++column) {
            float& kept = depths[size_t(row) * size_t(cells.x) + size_t(column)];
            // Every solid that gets here covers the whole cell, so the nearest of them decides
            // what it hides.
            kept = std::min(kept, depth);
            marked = true;
        }
        below = above;
    }
}

bool OcclusionMap::Hides(const Bounds& box, const Mat4& model) const {
    if (!marked) return false;
    const Mat4 toClip = ToClip(model);
    std::vector<Vec2> points;
    points.reserve(8);
    float nearest = kInfinity;
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner(i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y, i & 4 ? box.max.z : box.min.z);
        const std::optional<Point> point = Project(toClip, corner);
        // A box that reaches past the near or far side has no full outline to test, so it counts
        // as visible.
        if (!point) return false;
        points.push_back(point->cell);
        nearest = std::min(nearest, point->depth);
    }
    const std::vector<Vec2> hull = HullOf(std::move(points));
    if (hull.empty()) return false;
    const auto [low, high] = HeightsOf(hull);
    // Each row of cells that the outline touches, from the leftmost to the rightmost point of it within the row.
    const int firstRow = std::max(0, int(std::floor(low)));
    const int lastRow = std::min(cells.y, int(std::ceil(high)));
    for (int row = firstRow; row < lastRow; ++row) {
        const float bottom = std::max(low, float(row));
        const float top = std::min(high, float(row + 1));
        Vec2 reach = SpanAt(hull, bottom);
        const Vec2 upper = SpanAt(hull, top);
        reach = {std::min(reach.x, upper.x), std::max(reach.y, upper.y)};
        // A corner of the outline between the row's two edges may stick out farther than the
        // outline does at either edge.
        for (const Vec2 point : hull) {
            if (point.y > bottom && point.y < top) reach = {std::min(reach.x, point.x), std::max(reach.y, point.x)};
        }
        const int first = std::max(0, int(std::floor(reach.x)));
        const int last = std::min(cells.x, int(std::ceil(reach.y)));
        for (int column = first; column < last; ++column) {
            // Equal depth counts as visible, and an unmarked cell, being infinite, shows the box
            // at any distance.
            if (depths[size_t(row) * size_t(cells.x) + size_t(column)] >= nearest) return false;
        }
    }
    // A box whose outline lies wholly outside the picture touches no cell and so also ends here as
    // hidden.
    return true;
}

} // namespace ribbon::render
