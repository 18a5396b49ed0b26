/*
 * Carries a behaviour through its callbacks: Awake once, OnEnable and OnDisable as it is switched,
 * OnDestroy at the end.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/UpdateLoop.h"
#include "engine/tasks/Scheduler.h"

namespace ribbon {

void Behaviour::StopTasks() const {
    Tasks().StopAllOf(*this);
}

void Behaviour::Wake() {
    if (!std::exchange(awake, true)) Awake();
}

void Behaviour::SetRunning(bool value) {
    if (running == value || !IsAlive()) return;
    running = value;
    if (running) {
        Wake();
        Updates().Enlist(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

void Behaviour::Retire() {
    if (!IsAlive()) return;
    SetRunning(false);
    // One that never woke hears no OnDestroy. Expire comes last, since SetRunning does nothing for
    // a behaviour that is no longer alive.
    if (awake) OnDestroy();
    Expire();
}

} // namespace ribbon
