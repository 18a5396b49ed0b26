#pragma once

#include "engine/math/Math.h"

namespace ribbon {

/// A point on the road with the way it faces and how far it lies from the middle, as track tools write it.
struct RoadPoint {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    float laterOffset = 0; ///< metres to the right of the middle
};

} // namespace ribbon
