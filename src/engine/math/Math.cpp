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
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward, kForward);
    const Vec3 anySide = std::abs(z.x) < 0.9f ? kRight - z * z.x : kForward - z * z.z;
    const Vec3 x = Normalized(glm::cross(up, z), glm::normalize(anySide));
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace ribbon
