#pragma once

#include "engine/math/SmoothDamp.h"

namespace ribbon {

/// A number that follows its target smoothly: the steering angle of one wheel.
class FloatValueSmoothDamper {
public:
    float CurrentValue() const { return currentValue; }
    void SetTargetValue(float value) { targetValue = value; }
    void SetMaxSpeed(float value) { maxSpeed = value; }
    /// Stands still at a value.
    void Reset(float initialValue) {
        currentVelocity = 0;
        currentValue = targetValue = initialValue;
    }

    /// Two smoothing steps of the whole `deltaTime` each, which is what the steering's tuning was made for.
    void UpdateObject(float smoothingTime, float deltaTime) {
        for (int i = 0; i < 2; ++i) {
            currentValue = SmoothDamp(currentValue, targetValue, currentVelocity, smoothingTime, maxSpeed, deltaTime);
        }
    }

private:
    float maxSpeed = kInfinity; ///< a second
    float currentVelocity = 0;  ///< a second
    float currentValue = 0;
    float targetValue = 0;
};

} // namespace ribbon
