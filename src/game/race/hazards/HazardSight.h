#pragma once

#include <optional>

#include "game/race/car/RoadFrame.h"

namespace ribbon {

class Collider;

/// What a driver makes of a danger ahead: not only where it is, but where it will be by the time the car gets there,
/// as a player who has watched a ball roll or a van pull out for a moment expects. The race bots share it.
struct HazardSight {
    float ahead = 0;  ///< metres along the road from the car, now
    float offset = 0; ///< metres to the right of the road's middle, when the car reaches it
    float half = 0;   ///< metres of half its width, with room for the guess

    /// Of a collider seen from the road frame at the car, which moves along the road at `speed` metres a second.
    /// Empty when it lies behind the car or further ahead than `range` metres.
    static std::optional<HazardSight> Of(const Collider& collider, const RoadFrame& road, float speed, float range);
    /// The same, for a danger known to lie `ahead` metres along the road, seen from the road's frame beside it.
    static HazardSight At(const Collider& collider, const RoadFrame& beside, float ahead, float speed);
};

/// Metres a second at which the thing that a collider belongs to moves: a body, crossing traffic or a traveller.
Vec3 HazardVelocity(const Collider& collider);

} // namespace ribbon
