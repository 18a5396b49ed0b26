/*
 * Vector, rotation and matrix helpers that settle degenerate input with fallbacks: most rest on
 * Normalized, which replaces a vector too short to have a direction.
 */
#include "engine/math/Math.h"

namespace ribbon {

Vec3 Normalized(Vec3 vector, Vec3 fallback) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : fallback;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis, kUp));
}

Quat Euler(Vec3 degrees) {
    // The rightmost turn applies first: z, then x, then y.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward, kForward);
    // A side at right angles to z, for when `up` is parallel to it. The switch at 0.9 avoids
    // starting from an axis almost along z.
    const Vec3 anySide = std::abs(z.x) < 0.9f ? kRight - z * z.x : kForward - z * z.z;
    const Vec3 x = Normalized(glm::cross(up, z), glm::normalize(anySide));
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

float Angle(Vec3 from, Vec3 to) {
    const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (lengths < 1e-15f) return 0;
    // Rounding can carry the quotient just past 1, where acos gives NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(from, to) / lengths, -1.f, 1.f)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    const float angle = Angle(from, to);
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -angle : angle;
}

float Angle(Quat from, Quat to) {
    // q and -q are the same rotation, so the sign is dropped.
    const float dot = std::min(std::abs(glm::dot(from, to)), 1.f);
    // Turns below about 0.16 degrees count as none.
    return dot > 1 - 1e-6f ? 0 : glm::degrees(std::acos(dot)) * 2;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle <= maxDegrees) return to;
    // With 90 degrees to go and 30 allowed, this goes a third of the way.
    return glm::slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace ribbon
