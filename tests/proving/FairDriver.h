#pragma once

#include "engine/scene/Component.h"
#include "proving/LaneChoice.h"

namespace ribbon {

class CarController;

namespace proving {

/// Drives the player's car as a fair player with one thumb would: always on the throttle, it looks about two seconds
/// ahead, keeps out of the way of the cars and obstacles in its lane, steers over the speed pads it can reach, and
/// fires a nitro from the wallet on a clear straight, no more than one every six seconds. It moves its lane as fast as
/// a swipe can, and never more.
class FairDriver : public Component {
public:
    FairDriver(Node& node, CarController& car, std::vector<const CarController*> field);

    bool useNitro = true;

private:
    using Sight = LaneSight;

    void Update() override;
    float ChooseOffset() const;
    void TryNitro();
    std::vector<Sight> Dangers(float range) const;
    std::vector<Sight> Pads(float range) const;

    CarController& car;
    std::vector<const CarController*> field; ///< the other cars
    float chosen = 0;
    int framesToThink = 0;
    double lastNitro = -100;
};

} // namespace proving
} // namespace ribbon
