/*
 * Drives the tank run's display from two sources. The ammunition and target counts are rewritten
 * when their events arrive, while the speed and its bar are read from the player's car in Update.
 * Both event handlers ignore the event's data and take the current count from
 * DataModeGameController, so the state has to be changed before the event is sent.
 */
#include "game/raceflow/tank/UIDestroyTank.h"

#include <fmt/format.h>

#include "game/data/DataModeGameController.h"
#include "game/race/car/CarController.h"
#include "game/raceflow/GameManager.h"
#include "game/raceflow/tank/TankGoal.h"

namespace ribbon {

UIDestroyTank::UIDestroyTank() : AnimatedScreen("UIDestroyTank") {}

void UIDestroyTank::Show() {
    txtBullet.SetText("0");
    txtSpeed.SetText("0");
    txtTargetDestroy.SetText(fmt::format("0/{}", kTankTargets));
    imgSlideSpeed.SetValue(0);
    PlayIn();
}

void UIDestroyTank::OnEnable() {
    EventManager& events = EventManager::Instance();
    events.AddEvent(EventName::ChangeCountBullet, *this, &UIDestroyTank::SetTextBullet);
    events.AddEvent(EventName::ChangeCountTargetDestroy, *this, &UIDestroyTank::SetTextTargetDestroy);
}

// The event manager may already be gone by now, and then there is nothing to unsubscribe from.
void UIDestroyTank::OnDisable() {
    EventManager* events = EventManager::Find();
    if (!events) return;
    events->RemoveEvent(EventName::ChangeCountBullet, *this, &UIDestroyTank::SetTextBullet);
    events->RemoveEvent(EventName::ChangeCountTargetDestroy, *this, &UIDestroyTank::SetTextTargetDestroy);
}

void UIDestroyTank::Update() {
    const GameManager* race = GameManager::Find();
    if (!race) return;
    const CarController& car = race->Player();
    // From the win on, the last speed stays on display.
    if (car.isWin) return;
    txtSpeed.SetText(std::to_string(static_cast<int>(std::floor(car.speedKmPerHour))));
    const float top = car.GetMaxSpeedKmperHour();
    // 90 km/h with a top speed of 120 fills the bar to 0.75. A top speed of 0 gives an empty bar
    // instead of a division by zero.
    imgSlideSpeed.SetValue(top > 0 ? std::clamp(car.speedKmPerHour / top, 0.f, 1.f) : 0);
}

void UIDestroyTank::SetTextBullet(const EventData&) {
    txtBullet.SetText(std::to_string(DataModeGameController::Instance().countBullet));
}

void UIDestroyTank::SetTextTargetDestroy(const EventData&) {
    txtTargetDestroy.SetText(fmt::format("{}/{}", DataModeGameController::Instance().countTargetDestroy, kTankTargets));
}

} // namespace ribbon
