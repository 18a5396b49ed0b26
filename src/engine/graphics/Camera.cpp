#include "engine/graphics/Camera.h"

#include <vector>

namespace ribbon {
namespace {

std::vector<Camera*> windowCameras;

} // namespace

Camera* Camera::Main() {
    return windowCameras.empty() ? nullptr : windowCameras.back();
}

void Camera::OnEnable() {
    if (target == Target::Window) windowCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(windowCameras, this);
}

} // namespace ribbon
