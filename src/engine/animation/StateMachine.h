#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace ribbon {

/// One named animation: how long it lasts, what happens along the way and what follows it.
class AnimationState {
public:
    AnimationState(std::string name, float seconds) : name(std::move(name)), seconds(seconds) {}

    /// An event, `time` seconds into the state.
    AnimationState& At(float time, Action event);
    AnimationState& OnEnd(Action event) { return At(seconds, std::move(event)); }
    AnimationState& Loop();
    /// The state to play when this one ends. Without one it rests on its last frame.
    AnimationState& Then(std::string state);
    /// Plays at the speed that a parameter holds.
    AnimationState& SpeedFrom(std::string parameter);
    /// Entered when that trigger fires.
    AnimationState& OnTrigger(std::string name);
    /// Poses what is animated, given the progress from 0 to 1. A screen leaves that to its view.
    AnimationState& Pose(std::function<void(float)> apply);

private:
    friend class StateMachine;

    struct Event {
        float time;
        Action action;
    };

    std::string name;
    float seconds;
    bool loops = false;
    std::string next;
    std::string speedParameter;
    std::string trigger;
    std::vector<Event> events;
    std::function<void(float)> pose;
};

/// Plays animation states by name and raises their events: the heart of the animators of screens and of nodes.
/// A state that is left early raises none of its remaining events.
class StateMachine {
public:
    virtual ~StateMachine() = default;

    AnimationState& AddState(std::string name, float seconds = 0);
    /// The state to begin in, now and each time the animator has been switched off.
    void SetDefault(std::string_view name);

    /// Starts a state from its beginning. An unknown name is a fault of the caller and throws.
    void Play(std::string_view name);
    void SetTrigger(std::string_view name);
    void SetParameter(const std::string& name, float value);
    float Parameter(const std::string& name, float fallback = 0) const;
    void SetSpeed(float value) { speed = value; }

    /// Empty before anything has been played.
    std::string_view State() const { return current ? std::string_view(current->name) : ""; }
    float Progress() const { return current && current->seconds > 0 ? elapsed / current->seconds : 1.f; }
    /// Whether that state is the current one and has not come to rest.
    bool IsPlaying(std::string_view name) const { return State() == name && !resting; }

protected:
    void Advance(float seconds);
    void ReturnToDefault();

    virtual void OnProgress() {}
    virtual void OnParameter(const std::string& /*name*/, float /*value*/) {}

private:
    void Enter(AnimationState& state);
    void Show();
    /// False when one of the events played another state.
    bool RaiseDueEvents();

    std::deque<AnimationState> states;
    std::map<std::string, float> parameters;
    AnimationState* current = nullptr;
    AnimationState* initial = nullptr;
    float elapsed = 0; ///< seconds into the current state
    float speed = 1;
    size_t nextEvent = 0;
    unsigned plays = 0;
    bool resting = true;
};

} // namespace ribbon
