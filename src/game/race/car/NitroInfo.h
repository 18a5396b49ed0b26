#pragma once

namespace ribbon {

class Fields;

/// How a nitro lifts a car's top speed: up to its full addition, held there, then down again and over.
struct NitroInfo {
    float speedAddValue = 0;      ///< km/h, the full addition to the top speed
    float timeChangeMaxSpeed = 0; ///< seconds from nothing to the full addition
    float baseTimeNitro = 0;      ///< seconds from the start to the start of the fall
    float timeSpeedDown = 0;      ///< seconds from the full addition back to nothing, which ends the nitro
    /// km/h added in each fixed step to a car near its top speed, while a nitro runs on the road; half of it for a
    /// speed pad
    float detalSpeed = 0;

    void Describe(Fields& fields);
};

} // namespace ribbon
