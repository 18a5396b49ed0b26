#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "game/race/RaceTags.h"
#include "game/race/car/CarController.h"
#include "game/race/skills/Rocket.h"

namespace ribbon {

/// The wide trigger ahead of a rocket, which tells it of the cars that come near.
class RocketDetect : public Component, public ContactListener {
public:
    RocketDetect(Node& node, Rocket& rocket) : Component(node), rocket(rocket) {}

    Rocket& rocket;

private:
    void OnTriggerEnter(Collider& other) override {
        if (other.Tag() != RaceTag::Player) return;
        if (CarController* car = other.GetNode().FindAbove<CarController>()) rocket.OnDetect(*car);
    }
};

} // namespace ribbon
