/*
 * Builds the solids by laying out rings of points and handing them to Loft, which makes the faces,
 * normals and caps. What matters in each is the direction of its rings, since that decides which
 * way the surface faces. Rings may shrink to a point, as at a cone's tip or a sphere's poles,
 * because Loft and Polygon leave out what has no area.
 */
#include "art/MeshBuilder.h"

namespace ribbon::art {
namespace {

/// A level ring that runs from +x toward -z, so that rings stacked upward face outward.
MeshBuilder::Ring Circle(float radius, float y, int sides) {
    MeshBuilder::Ring ring;
    for (int i = 0; i < sides; ++i) {
        // Half a step round, so that four sides make a square along the axes.
        const float angle = 2 * kPi * (float(i) + 0.5f) / float(sides);
        ring.emplace_back(radius * std::cos(angle), y, -radius * std::sin(angle));
    }
    return ring;
}

} // namespace

MeshBuilder& MeshBuilder::Box(Vec3 size) {
    const Vec3 h = size / 2.f;
    const auto level = [&](float y) { return Ring{{h.x, y, h.z}, {h.x, y, -h.z}, {-h.x, y, -h.z}, {-h.x, y, h.z}}; };
    return Loft(std::array{level(-h.y), level(h.y)});
}

MeshBuilder& MeshBuilder::BevelledBox(Vec3 size, float bevel) {
    const Vec3 h = size / 2.f;
    // The bevel is held to the smallest half size, so that `in` never turns negative. A box of 1.9
    // by 0.8 by 4.2 with a bevel of 0.2 has `h` (0.95, 0.4, 2.1) and `in` (0.75, 0.2, 1.9).
    const Vec3 in = h - std::min({bevel, h.x, h.y, h.z});
    const auto level = [&](float y, Vec3 out) {
        return Ring{{out.x, y, in.z},   {out.x, y, -in.z}, {in.x, y, -out.z}, {-in.x, y, -out.z},
                    {-out.x, y, -in.z}, {-out.x, y, in.z}, {-in.x, y, out.z}, {in.x, y, out.z}};
    };
    // In the two end rings `out` equals `in`, so their eight points fall together in pairs and the
    // faces at the corners become triangles.
    return Loft(std::array{level(-h.y, in), level(-in.y, h), level(in.y, h), level(h.y, in)});
}

MeshBuilder& MeshBuilder::Frustum(float bottomRadius, float topRadius, float height, int sides, bool base, bool top) {
    return Loft(std::array{Circle(bottomRadius, -height / 2, sides), Circle(topRadius, height / 2, sides)},
                {.capStart = base, .capEnd = top});
}

MeshBuilder& MeshBuilder::Sphere(float radius, int sides) {
    // Twelve sides give six bands of 30 degrees each; two bands are the least that have a ring
    // between the poles.
    const int bands = std::max(2, (sides + 1) / 2);
    std::vector<Vec2> profile{{0, -radius}};
    for (int i = 1; i < bands; ++i) {
        const float angle = kPi * float(i) / float(bands);
        profile.emplace_back(radius * std::sin(angle), -radius * std::cos(angle));
    }
    // The poles are given a radius of exactly 0, as a rounded sine would leave their points
    // slightly apart.
    profile.emplace_back(0, radius);
    return Lathe(profile, sides);
}

MeshBuilder& MeshBuilder::Torus(float radius, float tubeRadius, int sides, int tubeSides, float arcDegrees) {
    std::vector<Ring> rings;
    for (int i = 0; i <= sides; ++i) {
        const Quat turn = AngleAxis(arcDegrees * float(i) / float(sides), kUp);
        Ring& ring = rings.emplace_back();
        for (const Vec3 point : Circle(tubeRadius, 0, tubeSides))
            ring.push_back(turn * Vec3(radius + point.x, point.z, 0));
    }
    // A full turn ends where it began and needs no caps.
    const bool hasEnds = arcDegrees < 360;
    return Loft(rings, {.capStart = hasEnds, .capEnd = hasEnds});
}

MeshBuilder& MeshBuilder::Lathe(std::span<const Vec2> profile, int sides) {
    std::vector<Ring> rings;
    for (const Vec2 point : profile) rings.push_back(Circle(point.x, point.y, sides));
    return Loft(rings, {.capStart = false, .capEnd = false});
}

MeshBuilder& MeshBuilder::Extrude(std::span<const Vec2> outline, float depth) {
    float area = 0;
    std::array<Ring, 2> rings;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 next = outline[(i + 1) % outline.size()];
        // Sums to twice the signed area: a unit square gives 2 when it runs from +x toward +y, and
        // -2 the other way, when the rings must follow one another toward -z instead.
        area += outline[i].x * next.y - next.x * outline[i].y;
        rings[0].emplace_back(outline[i], -depth / 2);
        rings[1].emplace_back(outline[i], depth / 2);
    }
    if (area < 0) std::swap(rings[0], rings[1]);
    return Loft(rings);
}

MeshBuilder& MeshBuilder::Tube(std::span<const Vec3> path, float radius, int sides) {
    std::vector<Ring> rings;
    Vec3 across = kRight;
    for (size_t i = 0; i < path.size(); ++i) {
        // The direction at a point runs from its neighbour before to the one after; an end uses
        // itself for the one it lacks.
        const Vec3 along = Normalized(path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0], kUp);
        // Each ring keeps as near to the turn of the last as it can, so that the bar never twists.
        across = Normalized(across - along * glm::dot(across, along), kForward);
        Ring& ring = rings.emplace_back();
        for (const Vec3 point : Circle(radius, 0, sides)) {
            ring.push_back(path[i] + across * point.x + glm::cross(across, along) * point.z);
        }
    }
    return Loft(rings);
}

} // namespace ribbon::art
