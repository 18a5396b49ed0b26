#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace ribbon {
class CarController;
}

namespace ribbon::proving {

/// How a car stood against the road in one fixed step, as the step began.
struct StepRecord {
    double time = 0;            ///< seconds of game time
    float distance = 0;         ///< metres from the start, on its lap
    float speed = 0;            ///< km/h, of the car's speed model
    float height = 0;           ///< metres of the car's origin over the road's surface, along the road's normal
    float tilt = 0;             ///< degrees between the car's up and the road's
    int grounded = 0;           ///< wheels within their travel of the ground
    int touching = 0;           ///< wheels whose ray meets the ground at all
    float gap = 0;              ///< metres of travel left at the wheel nearest the ground; below 0, bottomed out
    bool above = false;         ///< the car's own test: over the road
    bool hullMeetsRoad = false; ///< the hull is solid against the road in this step
};

/// Keeps the last steps of a car, so that when it leaves the road the way it left can be told.
class StepLog : public Component {
public:
    StepLog(Node& node, const CarController& car) : Component(node), car(car) {}

    static constexpr size_t kKept = 25;

    std::vector<StepRecord> Recent() const { return {steps.begin(), steps.end()}; }

private:
    void FixedUpdate() override;

    const CarController& car;
    std::deque<StepRecord> steps;
};

/// One line a step.
std::string Describe(const std::vector<StepRecord>& steps);

} // namespace ribbon::proving
