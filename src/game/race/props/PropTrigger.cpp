/*
 * Recognises race cars by their collider's tag first, and only then searches the nodes above for
 * the controller, so other colliders cost no search.
 */
#include "game/race/props/PropTrigger.h"

#include "engine/physics/Collider.h"
#include "game/race/RaceTags.h"
#include "game/race/car/CarController.h"

namespace ribbon {

CarController* CarOf(const Collider& other) {
    return other.Tag() == RaceTag::Player ? other.GetNode().FindAbove<CarController>() : nullptr;
}

bool IsPlayerCar(const Collider& other) {
    const CarController* car = CarOf(other);
    return car && car->isPlayer;
}

} // namespace ribbon
