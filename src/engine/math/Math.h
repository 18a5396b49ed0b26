#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

// The world has x to the right, y up and z forward. Lengths are metres and angles are degrees.
namespace ribbon {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

inline float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// Interpolates with t held to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where a value lies between two ends, held to [0, 1]; 0 when the ends are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0.f : Clamp01((value - from) / (to - from));
}

/// Steps toward a target and lands on it exactly.
inline float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

/// The vector at length 1, or `fallback` when it is too short to have a direction.
Vec3 Normalized(Vec3 vector, Vec3 fallback = Vec3(0));

Quat AngleAxis(float degrees, Vec3 axis);

/// Rolls about z, then pitches about x, then yaws about y.
Quat Euler(Vec3 degrees);

/// The rotation that turns z to `forward`, with y as near to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// Degrees between two directions; 0 when either is too short to have one.
float Angle(Vec3 from, Vec3 to);
/// The same, negative when the turn from `from` to `to` goes the other way about `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// Degrees of the smallest turn from one rotation to the other.
float Angle(Quat from, Quat to);
/// Turns from one rotation toward the other by at most `maxDegrees`, and lands on it exactly.
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation = kNoRotation, Vec3 scale = Vec3(1));

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

} // namespace ribbon
