/*
 * Listens for OnFreeze while it is enabled, and thaws its car by a timer that each new freeze
 * restarts.
 */
#include "game/race/skills/FreezeController.h"

#include "game/race/car/CarController.h"

namespace ribbon {

void FreezeController::OnFreeze(const EventData& data) {
    const auto* user = std::get_if<std::string>(&data);
    // The user is known by its node's name, so cars need distinct names. An event that carries no
    // string freezes this car too.
    if (user && *user == carController.GetNode().name) return;
    _tweenTimeOut.Stop();
    carController.SetFreeze(true);
    _tweenTimeOut = AfterUnscaled(timeFreeze, [this] { carController.SetFreeze(false); });
}

void FreezeController::OnEnable() {
    if (EventManager* bus = EventManager::Find())
        bus->AddEvent(EventName::OnFreeze, *this, &FreezeController::OnFreeze);
}

void FreezeController::OnDisable() {
    if (EventManager* bus = EventManager::Find()) {
        bus->RemoveEvent(EventName::OnFreeze, *this, &FreezeController::OnFreeze);
    }
}

} // namespace ribbon
