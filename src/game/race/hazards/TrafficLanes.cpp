/*
 * Reads the lane positions of crossing traffic from a track entry, with two lanes as the default.
 */
#include "game/race/hazards/TrafficLanes.h"

namespace ribbon {

std::vector<float> LaneOffsets(const Json& entry) {
    return entry.Get<std::vector<float>>("lanes", {-5, 5});
}

std::vector<float> TrafficLanes(const TrackThing& thing) {
    if (thing.kind != ThingKind::hazard || thing.model != "traffic") return {};
    std::vector<float> lanes = LaneOffsets(thing.source);
    // Offsets are relative to the hazard: at 100, the default -5 and 5 become 95 and 105.
    for (float& lane : lanes) lane += thing.at;
    return lanes;
}

} // namespace ribbon
