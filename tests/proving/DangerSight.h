#pragma once

#include <vector>

#include "game/race/hazards/HazardSight.h"

namespace ribbon {

class CarController;

namespace proving {

/// Everything on the obstacle layer that lies on the road ahead of a car, or is on its way onto it, as the car's
/// driver sees it: where it will be when the car arrives.
std::vector<HazardSight> SeeDangers(const CarController& car, float range);

/// Whether a car in that lane would meet one of them.
bool IsBlocked(const std::vector<HazardSight>& dangers, float lane, float carHalfWidth);

} // namespace proving
} // namespace ribbon
