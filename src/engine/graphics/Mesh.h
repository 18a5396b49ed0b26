#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"

namespace ribbon {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Color color;
    float glow = 0; ///< 0 takes the light, 1 shines in its own colour: lamps and windows need no material of their own
};

/// Triangles. The front of (a, b, c) is the side to which cross(b - a, c - a) points.
///
/// A mesh is shared as a constant once it is built; the renderer keeps its copy for as long as anyone holds it.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    Bounds ComputeBounds() const {
        Bounds bounds;
        for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
        return bounds;
    }
};

} // namespace ribbon
