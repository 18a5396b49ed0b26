/*
 * Builds a mesh for every particle shape on the first request and only looks it up afterwards.
 * Apart from the square, a shape is a list of bands that AddSheet joins into a grid, running round
 * the shape one way and from band to band the other. Round keeps the grid flat, Turned makes a
 * solid of it, and Faceted gives a solid hard edges.
 */
#include "render/ParticleShapes.h"

#include "render/Sheet.h"

namespace ribbon::render {
namespace {

/// One circle of corners of a round shape.
struct Band {
    // The shapes below fill these fields by position, so their order matters; {0.5f} alone is an
    // opaque band without glow.
    float radius;
    float alpha = 1;
    float heat = 0;
    float height = 0; ///< of a solid, along its y axis
};

/// `outline` scales the radius at each step round the shape, over and over.
Mesh Round(int steps, const std::vector<Band>& bands, const std::vector<float>& outline = {1}) {
    Mesh mesh;
    AddSheet(mesh, steps, static_cast<int>(bands.size()) - 1, [&](int step, int row) {
        const Band& band = bands[row];
        // The last step lies on top of the first, and `step % steps` gives it the same outline
        // value, so the seam closes. The star's {1, 0.26f} puts points at 0.5 and notches at 0.13.
        const Vec2 point = OnCircle(step, steps) * band.radius * outline[step % steps % outline.size()];
        return Vertex{.position = {point, 0}, .color = Color{}.WithAlpha(band.alpha), .glow = band.heat};
    });
    return mesh;
}

/// Turned about the y axis, from the bottom up.
Mesh Turned(int steps, const std::vector<Band>& bands) {
    Mesh mesh;
    const int last = static_cast<int>(bands.size()) - 1;
    AddSheet(mesh, steps, last, [&](int step, int row) {
        const Band& band = bands[row];
        const Band& below = bands[std::max(row - 1, 0)];
        const Band& above = bands[std::min(row + 1, last)];
        const Vec2 around = OnCircle(step, steps);
        const Vec3 out(around.x, 0, around.y);
        // Square to the line from the band below to the band above; an end band stands in for its
        // missing neighbour. The flame's second band gets 0.55 outward and 0.11 down.
        const Vec3 normal = out * (above.height - below.height) + kUp * (below.radius - above.radius);
        return Vertex{.position = out * band.radius + kUp * band.height,
                      .normal = band.radius > 0 ? glm::normalize(normal) : row == 0 ? -kUp : kUp,
                      .color = Color{}.WithAlpha(band.alpha),
                      .glow = band.heat};
    });
    return mesh;
}

/// Gives every triangle corners and a normal of its own.
Mesh Faceted(const Mesh& smooth) {
    Mesh mesh;
    for (size_t i = 0; i < smooth.indices.size(); ++i) {
        // `i - i % 3` is where the triangle starts: for i = 7 its corners are 6, 7 and 8.
        const auto corner = [&](size_t n) { return smooth.vertices[smooth.indices[i - i % 3 + n]].position; };
        Vertex& vertex = mesh.vertices.emplace_back(smooth.vertices[smooth.indices[i]]);
        vertex.normal = glm::normalize(glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
        mesh.indices.push_back(static_cast<uint32_t>(i));
    }
    return mesh;
}

Mesh Bubble() {
    constexpr int kRows = 14;
    std::vector<Band> bands;
    for (int row = 0; row <= kRows; ++row) {
        const Vec2 point = OnCircle(row, kRows * 2) * 0.5f;
        // Row 0 is at height -0.5, row 7 at radius 0.5 and row 14 at height 0.5. The poles get an
        // exact 0, as rounding could leave a tiny radius and Turned tests for 0.
        bands.push_back({.radius = row % kRows == 0 ? 0 : point.y, .height = -point.x});
    }
    return Turned(24, bands);
}

Mesh Build(ParticleShape shape) {
    switch (shape) {
        case ParticleShape::Glow: return Round(10, {{0, 1, 0.7f}, {0.2f, 0.55f}, {0.5f, 0}});
        case ParticleShape::Puff: return Round(15, {{0, 1, 0.12f}, {0.43f}, {0.51f, 0}}, {1, 0.97f, 0.87f});
        case ParticleShape::Streak: return Round(4, {{0, 1, 0.6f}, {0.5f, 0.35f}});
        case ParticleShape::Star: return Round(8, {{0, 1, 1}, {0.5f, 0.8f}}, {1, 0.26f});
        case ParticleShape::Burst: return Round(18, {{0, 1, 1}, {0.25f, 1, 0.7f}, {0.5f}}, {1, 0.4f, 0.7f, 0.42f, 0.85f, 0.36f});
        case ParticleShape::Ring: return Round(28, {{0.36f, 0}, {0.475f, 1, 0.4f}, {0.5f, 0}});
        case ParticleShape::Dot: return Round(6, {{0}, {0.5f, 0.6f}});
        case ParticleShape::Square: {
            Mesh mesh;
            AddSheet(mesh, 1, 1, [](int x, int y) { return Vertex{.position = {Vec2(x, y) - 0.5f, 0}}; });
            return mesh;
        }
        case ParticleShape::Leaf: return Round(6, {{0, 1, 0.15f}, {0.5f}}, {1, 0.55f, 0.62f});
        case ParticleShape::Chunk: return Faceted(Turned(3, {{0, 1, 0, -0.35f}, {0.5f, 1, 0, -0.1f}, {0, 1, 0, 0.5f}}));
        case ParticleShape::Crystal: return Faceted(Turned(5, {{0.35f, 0.8f}, {0.5f, 0.9f, 0.2f, 0.7f}, {0, 1, 0.8f, 1}}));
        case ParticleShape::Flame:
            return Turned(8, {{0.25f, 1, 0.9f}, {0.5f, 1, 0.35f, 0.2f}, {0.36f, 0.8f, 0, 0.55f}, {0, 0.3f, 0, 1}});
        case ParticleShape::Bubble: return Bubble();
    }
    return {};
}

} // namespace

// The enum's value is the index, so ValuesOf must list the shapes in value order, from 0 and
// without gaps.
const Mesh& MeshOf(ParticleShape shape) {
    static const std::vector<Mesh> meshes = [] {
        std::vector<Mesh> all;
        for (const ParticleShape each : ValuesOf<ParticleShape>()) all.push_back(Build(each));
        return all;
    }();
    return meshes[static_cast<size_t>(shape)];
}

} // namespace ribbon::render
