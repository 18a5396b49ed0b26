#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace ribbon {

class ObstacleVehMove;

/// Crossing traffic: from time to time a vehicle sets off along one of its lanes, from the lane's start to its end,
/// at a speed drawn for it, and the next one is on its way before the last has arrived.
class ObstacleVeh : public Component {
public:
    /// Makes a new vehicle under the given parent, at its origin, facing along its z.
    using VehicleMaker = std::function<ObstacleVehMove&(Node& parent)>;

    using Component::Component;

    std::vector<Node*> startTrs; ///< where each lane begins, facing along it
    std::vector<Node*> endTrs;   ///< and where it ends, in the same order
    float timeSpawnFrom = 2;     ///< seconds of game time between two vehicles, at least
    float timeSpawnTo = 4;       ///< and at most
    std::vector<VehicleMaker> listVeh;

    static constexpr int kQuickest = 3; ///< seconds that a crossing takes, at least
    static constexpr int kSlowest = 9;  ///< and at most

private:
    void Start() override { WaitForNext(); }
    void WaitForNext();
    void Spawn();
};

} // namespace ribbon
