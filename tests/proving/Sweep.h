#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "proving/ProvingGround.h"
#include "proving/StepLog.h"

namespace ribbon {
class CarController;
class Node;
} // namespace ribbon

namespace ribbon::proving {

/// The top speeds of the six cars, each drawn from its own sixth of the range, in km/h.
struct SpeedRange {
    float slowest = 150;
    float fastest = 360;
};

/// One wreck of one car.
struct Death {
    int car = 0;
    float distance = 0; ///< metres from the start, on its lap
    int lap = 1;
    std::string cause;             ///< "fell", "overturned", "stuck" or "crashed"
    std::vector<StepRecord> steps; ///< the car's last steps before it
};

/// What became of six cars racing one track, driven by `RaceBot`s, to top speeds from 150 to 360 km/h and beyond them
/// with nitro and speed pads.
struct RunReport {
    std::string track;
    uint64_t seed = 0;
    int cars = 0;
    int finished = 0;
    std::vector<Death> deaths;
    std::vector<Death> underRoad;    ///< where a car was found a metre or more under the surface of the road
    int repeatedDeaths = 0;          ///< deaths of a car within 30 m of two of its earlier ones
    std::vector<float> topSpeeds;    ///< km/h, of each car
    std::vector<double> finishTimes; ///< seconds of game time from the start, of each car that finished
    float fastest = 0;               ///< km/h, the highest speed that any car reached
    double seconds = 0;              ///< of game time until the last car finished, or the race was given up
};

/// Six cars racing a new instance of a track in the running engine, watched as they go. The track goes with it.
class ProvingRace {
public:
    ProvingRace(const Sketch& sketch, uint64_t seed, SpeedRange speeds = {});
    ~ProvingRace();
    ProvingRace(const ProvingRace&) = delete;

    /// Runs the engine for one frame of that many seconds.
    void Tick(double seconds);
    bool IsOver() const;
    const RunReport& Report() const { return report; }

private:
    struct Watch {
        bool dead = false;
        bool under = false; ///< found under the road in this life
    };

    void Look(int car);

    RunReport report;
    Node& root;
    float halfWidth;
    double start = 0;
    std::vector<CarController*> cars;
    std::vector<StepLog*> logs;
    std::vector<Watch> watches;
};

/// Whether the car lies more than a metre below the surface of the road piece it is on, within its rails' reach, as
/// it would after falling through it.
bool IsUnderRoad(const CarController& car, float halfWidth);

/// Races six cars on the track, at 60 frames a second, until they have all finished or `longest` seconds have gone.
RunReport RunRace(const Sketch& sketch, uint64_t seed, double longest = 240, SpeedRange speeds = {});

/// One line for the race; with `steps`, each wreck's last steps below it.
std::string Describe(const RunReport& report, bool steps = false);

} // namespace ribbon::proving
