#pragma once

#include "engine/math/Math.h"

namespace ribbon {

/// An axis-aligned box. It starts empty and grows round the points it is given.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
};

} // namespace ribbon
