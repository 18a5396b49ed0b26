#pragma once

#include "engine/math/Random.h"
#include "engine/scene/Component.h"

namespace ribbon {

class CarController;

namespace proving {

/// Drives a car as a restless player would: always on the throttle, changing lane every second or three, now and then
/// firing a nitro, and moving over to the nearest clear lane when it sees a danger in its own.
class RaceBot : public Component {
public:
    RaceBot(Node& node, CarController& car, uint64_t seed) : Component(node), car(car), random(seed) {}

    float laneShare = 0.8f;   ///< of the half-width that it strays to
    float nitroChance = 0.2f; ///< at each change of lane

private:
    void Update() override;
    void KeepClear();

    CarController& car;
    Random random;
    double nextChange = 0;
    int framesToLook = 0;
};

} // namespace proving
} // namespace ribbon
