#pragma once

#include "game/core/EventManager.h"

namespace ribbon {

class CarController;

/// Freezes its car when another car uses the freeze skill, for `timeFreeze` seconds that run on in a pause. A new
/// freeze starts the time again.
class FreezeController : public Component {
public:
    FreezeController(Node& node, CarController& carController) : Component(node), carController(carController) {}

    /// The handler of "OnFreeze", which carries the name of the car that used the skill.
    void OnFreeze(const EventData& data);

    float timeFreeze = 3; ///< seconds

private:
    void OnEnable() override;
    void OnDisable() override;

    CarController& carController;
    Tween _tweenTimeOut;
};

} // namespace ribbon
