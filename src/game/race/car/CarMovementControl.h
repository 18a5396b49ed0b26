#pragma once

#include "engine/scene/Component.h"

namespace ribbon {

class CarController;

/// The player's one finger: touching accelerates, a swipe moves the car across the road, and a finger that rests near
/// the edge toward which it last swiped keeps steering that way. Lengths on the screen count in a width of 1080
/// whatever the screen's, and a move of under half of one of those a frame is a rest. Off during anything but a race.
class CarMovementControl : public Component {
public:
    CarMovementControl(Node& node, CarController& carController) : Component(node), carController(carController) {}

    CarController& carController;

private:
    enum class Swipe { None, Left, Right };

    void Update() override;

    bool isTouchStarted = false;
    Swipe lastSwipeDirection = Swipe::None;
    float touchLastXPosition = 0; ///< pixels
};

} // namespace ribbon
