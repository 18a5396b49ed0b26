#pragma once

#include "engine/math/SmoothDamp.h"

namespace ribbon {

/// A vector that follows a target smoothly.
class Vector3SmoothDamp {
public:
    explicit Vector3SmoothDamp(Vec3 initialValue) : currentValue(initialValue) {}

    Vec3 CurrentValue() const { return currentValue; }
    /// Jumps there, and keeps its velocity.
    void SetInitialValue(Vec3 value) { currentValue = value; }

    void UpdateObject(Vec3 targetValue, float smoothingTime, float deltaTime) {
        currentValue = SmoothDamp(currentValue, targetValue, velocity, smoothingTime, kInfinity, deltaTime);
    }

private:
    Vec3 currentValue;
    Vec3 velocity{0};
};

} // namespace ribbon
