#pragma once

#include "engine/graphics/Camera.h"

namespace ribbon {

/// Makes `set` a stage lit to flatter a car, and returns its viewport camera, which has a clear background and is yet
/// to be moved back. `angle` is in degrees: round from the car's nose toward its right, then up from the ground.
Camera& SetUpCarStudio(Node& set, Vec2 angle);

/// Registers the picture subjects "car/ID/LEVEL/SKIN/WHEEL", which may end in "/rear", "/side" or "/chase", and
/// "skin/ID", "wheel/ID" and "neon/ID". A car's level, skin and wheel may be left out from the right.
void RegisterCarPictures();

} // namespace ribbon
