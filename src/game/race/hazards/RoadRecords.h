#pragma once

#include "engine/math/Math.h"

namespace ribbon {

/// A point on the road with the way it faces and how far it lies from the middle, as track tools write it.
struct RoadPoint {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    float laterOffset = 0; ///< metres to the right of the middle
};

/// A sample of the road's frame: where it is, which way is up and which way is ahead.
struct RoadSameple {
    Vec3 position{0};
    Vec3 upwards{0, 1, 0};
    Vec3 forward{0, 0, 1};

    Quat Get_Rotation() const { return LookRotation(forward, upwards); }
    Mat4 Get_TRSMatrix() const { return Compose(position, Get_Rotation(), Vec3(1)); }
};

} // namespace ribbon
