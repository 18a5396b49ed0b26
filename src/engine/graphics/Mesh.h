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

/// Some of a mesh's triangles that are drawn or left out together: a merged mesh of scenery along a length of road
/// is seldom out of view or hidden as a whole, while the part of it round one place often is.
struct MeshRange {
    uint32_t first = 0; ///< of the mesh's indices
    uint32_t count = 0; ///< indices, three to a triangle
    Bounds bounds;      ///< of the corners that they name
};

/// Triangles. The front of (a, b, c) is the side to which cross(b - a, c - a) points.
///
/// A mesh is shared as a constant once it is built; the renderer keeps its copy for as long as anyone holds it.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    /// Nothing but the renderer reads its triangles once it is shared, so they leave main memory as soon as the
    /// graphics card holds them, and come back only should the renderer lose its copy. For what is only ever drawn,
    /// such as a track's batched scenery: a collider refuses such a mesh, and whatever measures a mesh needs one
    /// that keeps its vertices. Only a mesh made as a variable may be one (as `MeshBuilder::Share` makes them), for
    /// the renderer changes what the others see as a constant.
    bool drawnOnly = false;
    /// Where it is drawn in parts, each culled on its own: all of its indices, in order. Empty for one drawn whole.
    std::vector<MeshRange> ranges;

    Bounds ComputeBounds() const {
        Bounds bounds;
        for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
        return bounds;
    }
};

} // namespace ribbon
