#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Tween.h"

namespace ribbon {

/// What the engine calls back: the common ground of the components of the world and the widgets of the screens.
///
/// A behaviour is running while it and everything above it is switched on, and gets its updates only then. Its
/// tweens, delayed calls and routines go on whether it is running or not, and end when it is destroyed.
class Behaviour : public Object {
public:
    bool IsRunning() const { return running; }

    Tween Animate(Motion motion) const { return {*this, std::move(motion)}; }
    Tween After(float seconds, Action action) const { return Animate(Pause(seconds)).OnComplete(std::move(action)); }
    Tween AfterUnscaled(float seconds, Action action) const { return After(seconds, std::move(action)).Unscaled(); }
    TaskHandle Run(Routine routine) const { return std::move(routine).Start(*this); }
    /// Stops every tween, delayed call and routine that this behaviour started.
    void StopTasks() const;

protected:
    /// Once, as soon as the object is complete.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // A behaviour that leaves one of these alone is asked only once, so an override must not call its base here.
    virtual void FixedUpdate() { Decline(Phase::FixedUpdate); }
    virtual void Update() { Decline(Phase::Update); }
    virtual void LateUpdate() { Decline(Phase::LateUpdate); }

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Engine;
    friend class Node;
    friend class Scene;
    friend class UpdateLoop;
    friend class Widget;
    friend class Component;

    enum class Phase : uint8_t { Start, FixedUpdate, Update, LateUpdate, Application };

    static uint8_t Bit(Phase phase) { return 1 << static_cast<int>(phase); }
    void Decline(Phase phase) { declined |= Bit(phase); }

    void Wake();
    void SetRunning(bool value);
    /// The last callbacks. From here on references to the behaviour read as empty.
    void Retire();

    bool awake = false;
    bool running = false;
    uint8_t declined = 0; ///< the phases it has no use for
    uint8_t listed = 0;   ///< the phases whose list holds it
};

} // namespace ribbon
