#pragma once

#include <string>
#include <vector>

#include "game/core/FloatRange.h"

namespace ribbon {

class Fields;
struct CarMovementParameters;

/// The box that a rival sweeps along its own forward to find what is in its way, in the car's own frame. The sweep
/// runs twice the box's half length, so the box should reach back over the car itself: the car sweep counts the
/// rival's own body among its hits.
struct CarBoundsCheck {
    Vec3 center{0};  ///< metres
    Vec3 extents{0}; ///< half sizes, metres

    void Describe(Fields& fields);
};

/// How well one rival races, from content/Race/Rivals: how it keeps up with the player, how it gives way, and the
/// handling of its car. Distances are metres along the track, speeds km/h and times seconds of game time. A "gap" is
/// how far the rival is ahead of the player's car, negative behind it.
struct DataAIvsObstacles {
    // Keeping up
    float timeToAddSpeed = 0;   ///< behind the player this long, the catch-up bonus comes on
    float timeToMaxSpeed = 0;   ///< behind the player this long, the rival is held at its top speed
    float valueAddMaxSpeed = 0; ///< on the base top speed of the player's selected car: the rival's top speed
    bool enableAddSpeed = false;
    FloatRange distanceAddSpeed;                ///< gaps: below `min` the bonus comes on, above `max` it goes off
    float speedAddValue = 0;                    ///< the catch-up bonus
    float distanceToSlowAndLowAvoid = 0;        ///< a gap beyond which the rival is held back and dodges less often
    float distanceToTeleportToBehindPlayer = 0; ///< a gap (negative) below which it jumps to just behind the player
    bool isSlowWhenNitro = false;               ///< it eases off once the player has used a nitro

    // The finish
    bool isSlowDownNearFinish = false;
    float distanceNoAddSpeed = 0;  ///< to the finish: within it a rival level with or ahead of the player gets no bonus
    float distanceNearFinish = 0;  ///< to the finish: within it the rival is slowed
    float speedDownNearFinish = 0; ///< km/h off its top speed there

    // Giving way
    CarBoundsCheck carBoundsCheck;
    FloatRange offsetAvoidObstacle;        ///< metres across the road of a dodge
    float timeDelayCheckObstacle = 0;      ///< after a dodge, before the next one
    float timeAvoidObs = 0;                ///< more of that while far ahead of the player
    bool isSpeedDownAvoidObstacle = false; ///< whether it eases off after a dodge while ahead of the player
    FloatRange
        speedDownRange; ///< km/h under its top speed: above top - `min` it lifts off, below top - `max` it drives
    float distanceToIgnoreObstacle = 0; ///< authored with the others; no rule reads it

    std::string movementParametersPath; ///< resource path
    const CarMovementParameters* movementParameters = nullptr;

    void Describe(Fields& fields);

    /// The tuning at a resource path, with its handling, read once for the run.
    static const DataAIvsObstacles& Load(const std::string& path);
};

/// The tunings of one difficulty tier, or of a boss by the number of times it has been raced.
struct ListDataAIvsObstacles {
    std::vector<std::string> dataAIvsObstacles; ///< resource paths; never empty

    void Describe(Fields& fields);
    int Count() const { return static_cast<int>(dataAIvsObstacles.size()); }
    const DataAIvsObstacles& At(int index) const { return DataAIvsObstacles::Load(dataAIvsObstacles.at(index)); }
};

} // namespace ribbon
