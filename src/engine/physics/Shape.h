#pragma once

#include <memory>
#include <variant>

#include "engine/math/Math.h"

namespace ribbon {

struct Mesh;

struct BoxShape {
    Vec3 size{1}; ///< metres, from face to face
};

struct SphereShape {
    float radius = 0.5f; ///< metres
};

/// Stands along y.
struct CapsuleShape {
    float radius = 0.5f; ///< metres
    float height = 2;    ///< metres, from tip to tip
};

/// One length of a barrier that runs along z. It only ever pushes along its own x, so that a body slides along a row
/// of them without catching on the joints. Make it about 2 m thick. It never moves.
struct RailShape {
    Vec3 size{2, 2, 4}; ///< metres
};

/// Triangles, solid from both sides, for the ground. They never move and ignore their node's scale.
struct MeshShape {
    std::shared_ptr<const Mesh> mesh;
};

/// The form of a collider.
using Shape = std::variant<BoxShape, SphereShape, CapsuleShape, RailShape, MeshShape>;

} // namespace ribbon
