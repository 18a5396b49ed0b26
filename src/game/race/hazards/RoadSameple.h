#pragma once

#include "engine/math/Math.h"

namespace ribbon {

/// A sample of the road's frame: where it is, which way is up and which way is ahead.
struct RoadSameple {
    Vec3 position{0};
    Vec3 upwards{0, 1, 0};
    Vec3 forward{0, 0, 1};

    Quat Get_Rotation() const { return LookRotation(forward, upwards); }
    Mat4 Get_TRSMatrix() const { return Compose(position, Get_Rotation(), Vec3(1)); }
};

} // namespace ribbon
