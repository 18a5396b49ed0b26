#pragma once

#include "engine/math/Math.h"

namespace ribbon {

/// Whether the main camera shows a point of the world now: it lies in front of the camera and inside its picture.
/// Props use it to make things vanish or jump back only where no one sees them. With no camera nothing is in view.
bool IsInView(Vec3 point);

} // namespace ribbon
