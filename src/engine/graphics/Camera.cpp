#include "engine/graphics/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <vector>

namespace ribbon {
namespace {

std::vector<Camera*> windowCameras;

} // namespace

Camera* Camera::Main() {
    return windowCameras.empty() ? nullptr : windowCameras.back();
}

Mat4 Camera::Projection(float aspect) const {
    Mat4 projection = glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
    projection[2].x = lensShift.x;
    projection[2].y = lensShift.y;
    return projection;
}

void Camera::OnEnable() {
    if (target == Target::Window) windowCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(windowCameras, this);
}

} // namespace ribbon
