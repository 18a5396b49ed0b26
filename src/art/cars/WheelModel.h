#pragma once

#include <string>

#include "engine/graphics/MeshRenderer.h"

namespace ribbon::art {

/// Every wheel is built to this size, in metres; a car scales it to its own.
inline constexpr float kWheelRadius = 0.35f;
inline constexpr float kWheelWidth = 0.3f;

/// The wheel described at a resource path, built on first use. It turns about x and shows its spokes toward +x.
Surface LoadWheel(const std::string& path);

} // namespace ribbon::art
