#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "proving/ProvingGround.h"

namespace ribbon::proving {

/// One wreck of one car.
struct Death {
    int car = 0;
    float distance = 0; ///< metres from the start, on its lap
    int lap = 1;
    std::string cause; ///< "fell", "overturned", "stuck" or "crashed"
};

/// What became of six cars racing one track, each to its own top speed and driven by a `RaceBot`.
struct RunReport {
    std::string track;
    uint64_t seed = 0;
    int cars = 0;
    int finished = 0;
    std::vector<Death> deaths;
    int fellThrough = 0;          ///< times that a car was found a metre or more under the road's surface
    int repeatedDeaths = 0;       ///< deaths of a car within 30 m of two of its earlier ones
    std::vector<float> topSpeeds; ///< km/h, of each car
    float fastest = 0;            ///< km/h, the highest speed that any car reached
    double seconds = 0;           ///< of game time until the last car finished, or the race was given up
};

/// Races six cars on a new instance of the track, in the running engine, and takes it away again. The engine runs at
/// 60 frames a second on its own clock.
RunReport RunRace(const Sketch& sketch, uint64_t seed, double longest = 240);

std::string Describe(const RunReport& report);

} // namespace ribbon::proving
