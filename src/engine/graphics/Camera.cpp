/*
 * Window cameras join a shared list when enabled and leave it when disabled, and its last entry is
 * the main one. The projection serves both drawing and finding where a world point falls in the
 * picture.
 */
#include "engine/graphics/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/time/FrameClock.h"

namespace ribbon {
namespace {

std::vector<Camera*> windowCameras;

} // namespace

Camera* Camera::Main() {
    return windowCameras.empty() ? nullptr : windowCameras.back();
}

Mat4 Camera::Projection(float aspect) const {
    Mat4 projection = glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
    // This column is multiplied by z, which also becomes w, so after the division the shift is the
    // same at every depth.
    projection[2].x = lensShift.x;
    projection[2].y = lensShift.y;
    return projection;
}

std::optional<Vec2> Camera::PlaceInPicture(Vec3 point, float aspect) const {
    const Mat4 eye = GetNode().DrawMatrix(Clock().StepFraction());
    // Normalizing drops the node's scale; the transpose of the pure rotation left is its inverse.
    const glm::mat3 axes(glm::normalize(Vec3(eye[0])), glm::normalize(Vec3(eye[1])), glm::normalize(Vec3(eye[2])));
    const Vec4 clip = Projection(aspect) * Vec4(glm::transpose(axes) * (point - Vec3(eye[3])), 1);
    if (clip.w <= 0) return std::nullopt;
    return Vec2(clip) / clip.w;
}

void Camera::OnEnable() {
    if (target == Target::Window) windowCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(windowCameras, this);
}

} // namespace ribbon
