/*
 * Cuts flat outlines into the curved skin of a hull. Lay finds a decal's centre in the flat
 * picture of its view and hands its outlines to Cut, which projects the skin's triangles into the
 * same picture, clips them there and lifts what is left. Reserved patches are kept from call to
 * call and settle how high the next one lies, so the order of laying decides what ends up on top.
 */
#include "art/cars/DecalCutter.h"

namespace ribbon::art {
namespace {

constexpr float kLayerGap = 0.004f; ///< metres

constexpr Vec3 kTowardBrowViewer{0, 0.74f, 0.673f};

using Polygon = std::vector<Panels::Corner>;

// Drops the axis that points at the viewer. For the brow the second coordinate runs along (0,
// 0.673, -0.74), at right angles to the slanted line of sight, so a point farther forward lands
// lower.
Vec2 Flatten(View view, Vec3 point) {
    if (view == View::Side) return {point.z, point.y};
    if (view == View::Brow) return {point.x, point.y * kTowardBrowViewer.z - point.z * kTowardBrowViewer.y};
    return {point.x, view == View::Front || view == View::Rear ? point.y : point.z};
}

Vec3 TowardViewer(View view) {
    if (view == View::Side) return kRight;
    if (view == View::Brow) return kTowardBrowViewer;
    return view == View::Front ? kForward : view == View::Rear ? -kForward : kUp;
}

/// What is left of a polygon to the left of a line.
Polygon Clip(const Polygon& polygon, View view, Vec2 from, Vec2 to) {
    // Positive to the left of the line. The value is scaled by the line's length, which cancels
    // out in the ratio below.
    const auto depth = [&](const Panels::Corner& corner) {
        const Vec2 offset = Flatten(view, corner.position) - from;
        return (to.x - from.x) * offset.y - (to.y - from.y) * offset.x;
    };
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Panels::Corner& a = polygon[i];
        const Panels::Corner& b = polygon[(i + 1) % polygon.size()];
        if (depth(a) >= 0) kept.push_back(a);
        if ((depth(a) >= 0) == (depth(b) >= 0)) continue;
        // The two ends lie on different sides, so the divisor cannot be zero: depths of 3 and -1
        // cross at t = 0.75.
        const float t = depth(a) / (depth(a) - depth(b));
        kept.push_back({Lerp(a.position, b.position, t), Lerp(a.normal, b.normal, t)});
    }
    return kept;
}

std::vector<Vec2> OutlineOf(const Decal& decal, Vec2 centre, float margin) {
    const Vec2 size = decal.size + 2 * margin;
    std::vector<Vec2> outline = RoundedOutline(size, decal.round, decal.round > 0.7f ? 4 : 2);
    for (Vec2& point : outline) {
        // The end at positive x keeps its full height and the other loses the share `taper`: at
        // 0.4 it is 0.6 as high.
        point.y *= 1 - decal.taper * (0.5f - point.x / size.x);
        point = centre + point + decal.shear * Vec2(point.y, point.x);
    }
    return outline;
}

} // namespace

void DecalCutter::Lay(const Decal& decal) {
    for (int copy = 0; copy < decal.count; ++copy) {
        const Vec2 centre = Centre(decal) + decal.step * float(copy);
        // The rim has to go first: the smaller outline then overlaps its patch and lands on a
        // higher layer.
        if (decal.rim > 0) Cut(decal.view, OutlineOf(decal, centre, decal.rim), decal.rimCoat);
        Cut(decal.view, OutlineOf(decal, centre, 0), decal.coat);
    }
}

Vec2 DecalCutter::Centre(const Decal& decal) const {
    const Vec2 at = decal.at;
    const auto height = [&](float z) { return glm::mix(hull.Sill(z), hull.Belt(z), at.y); };
    const auto fromAbove = [&](float z) { return Vec2(at.x * hull.HalfWidth(z), z); };
    switch (decal.view) {
        case View::Front: return {at.x * hull.HalfWidth(hull.Nose()), height(hull.Nose())};
        case View::Rear: return {at.x * hull.HalfWidth(hull.Tail()), height(hull.Tail())};
        case View::Bonnet: return fromAbove(hull.Nose() - at.y);
        // The bend of the nose shifts a point in this slanted picture, so the centre is taken from
        // the bent surface.
        case View::Brow: return Flatten(View::Brow, hull.TopPoint(fromAbove(hull.Nose() - at.y)));
        case View::Boot: return fromAbove(hull.Tail() + at.y);
        default: return {at.x, height(at.x)};
    }
}

// Compares bounding boxes within one view; boxes that merely touch share a layer. The reference
// points into a growing vector and holds only until the next call.
const DecalCutter::Patch& DecalCutter::Reserve(View view, const std::vector<Vec2>& outline) {
    Patch patch{view, Vec2(kInfinity), Vec2(-kInfinity), 1};
    for (const Vec2 point : outline) {
        patch.min = glm::min(patch.min, point);
        patch.max = glm::max(patch.max, point);
    }
    for (const Patch& other : patches) {
        const bool overlaps = glm::all(glm::lessThan(glm::max(patch.min, other.min), glm::min(patch.max, other.max)));
        if (other.view == view && overlaps) patch.layer = std::max(patch.layer, other.layer + 1);
    }
    return patches.emplace_back(patch);
}

void DecalCutter::Cut(View view, const std::vector<Vec2>& outline, const Coat& coat) {
    const Patch& patch = Reserve(view, outline);
    const Vec3 toViewer = TowardViewer(view);
    const float lift = kLayerGap * float(patch.layer);
    // Seen from an end, the slopes of the far wheel arches face the viewer too.
    const float end = toViewer.z > 0 ? hull.Nose() : hull.Tail();
    const float reach = view == View::Brow ? 1.2f : 0.7f;

    for (const Panels::Triangle& triangle : skin.Triangles()) {
        const auto& [a, b, c] = triangle.corners;
        const std::array flat{Flatten(view, a.position), Flatten(view, b.position), Flatten(view, c.position)};
        const Vec2 min = glm::max(glm::min(glm::min(flat[0], flat[1]), flat[2]), patch.min);
        const Vec2 max = glm::min(glm::max(glm::max(flat[0], flat[1]), flat[2]), patch.max);
        // Drops triangles whose box misses the outline's, or which are turned more than about 83
        // degrees from the viewer, before the costlier clipping.
        if (min.x >= max.x || min.y >= max.y || glm::dot(triangle.Facing(), toViewer) < 0.12f) continue;
        if (toViewer.z != 0 && std::abs(a.position.z - end) > reach) continue;
        // A flank that leans inward also faces up a little, and would otherwise catch part of a
        // decal meant for the top.
        if (toViewer.y > 0 && triangle.coat.area == SkinArea::Side) continue;

        Polygon piece{a, b, c};
        // Each edge trims what the last one left, so the outline must be convex and run
        // counter-clockwise.
        for (size_t i = 0; i < outline.size(); ++i) piece = Clip(piece, view, outline[i], outline[(i + 1) % outline.size()]);
        // Raised toward the viewer, and not along the normals, the pieces stay joined across creases.
        for (Panels::Corner& corner : piece) corner = {corner.position + toViewer * lift, Normalized(corner.normal, toViewer)};
        // A fan from the first corner fills a convex piece: five corners give three triangles,
        // fewer than three give none.
        for (size_t i = 2; i < piece.size(); ++i) result.Add({{piece[0], piece[i - 1], piece[i]}, coat});
    }
}

} // namespace ribbon::art
