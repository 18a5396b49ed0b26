#pragma once

#include "engine/math/Math.h"

namespace ribbon {

/// One step of a critically damped spring toward a target, for a number or a vector. It arrives in about
/// `smoothingTime` seconds and never overshoots. The caller keeps `velocity` between steps.
template <class T>
T SmoothDamp(T current, T target, T& velocity, float smoothingTime, float maxSpeed, float seconds) {
    const float time = std::max(smoothingTime, 0.0001f);
    const float omega = 2 / time;
    const float x = omega * seconds;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);

    T change = current - target;
    if (const float length = glm::length(change); length > maxSpeed * time) change *= maxSpeed * time / length;
    const T push = (velocity + omega * change) * seconds;
    velocity = (velocity - omega * push) * decay;
    const T result = current - change + (change + push) * decay;

    if (glm::dot(target - current, result - target) <= 0) return result;
    velocity = T(0);
    return target;
}

} // namespace ribbon
