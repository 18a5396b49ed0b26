#pragma once

#include <span>

namespace ribbon {

class CarController;

namespace proving {

/// How a fair bot picks its line: both the proving bots and playtest's touch bot weigh every lane across the road
/// against what lies ahead, and differ only in how much they mind a near miss and want a pad.

constexpr float kBotCarHalfWidth = 1.25f; ///< metres, with room to spare

/// Something on the road ahead, in the road's own measures.
struct LaneSight {
    float ahead = 0;  ///< metres along the road from the car
    float offset = 0; ///< metres to the right of the road's middle
    float half = 0;   ///< metres of half its width
};

/// What a driver minds.
struct LaneStyle {
    float nearMiss = 1;       ///< metres of gap to a danger under which a lane costs more the closer it passes
    float nearMissWeight = 1; ///< cost of a lane that grazes a danger right ahead
    float padWeight = 1;      ///< worth of a lane that takes a pad right ahead
};

/// How far ahead a player looks: about two seconds of road, and never less than 20 metres.
float SightRange(const CarController& car);

/// The lateral target, metres right of the middle, that keeps clear of the dangers and takes the pads on the way.
float ChooseLane(const CarController& car, float range, std::span<const LaneSight> dangers,
                 std::span<const LaneSight> pads, const LaneStyle& style);

} // namespace proving
} // namespace ribbon
