#pragma once

#include <vector>

#include "game/race/track/TrackFile.h"

namespace ribbon {

/// Crossing traffic drives out of the city and across the road: the track leaves its way open, with no barrier wall
/// and no scenery where each lane runs.
inline constexpr float kLaneReach = 30;    ///< metres beyond the barrier at which a lane begins
inline constexpr float kLaneHalfWidth = 3; ///< metres to either side of a lane that are kept open

/// Metres along the road, from the hazard's place, at which each lane of a traffic entry crosses it.
std::vector<float> LaneOffsets(const Json& entry);
/// Metres along the road, from its start, of the lanes of a thing that is crossing traffic; none for anything else.
std::vector<float> TrafficLanes(const TrackThing& thing);

} // namespace ribbon
