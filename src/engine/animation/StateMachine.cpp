/*
 * Keeps the states, the current one and the time spent in it. Entering a state resets the time and
 * shows its first pose; each advance moves the time on, shows the pose, raises the events now due
 * and then loops, follows on or comes to rest. Events may play other states, and a count of
 * entries tells the advance that this has happened.
 */
#include "engine/animation/StateMachine.h"

#include <algorithm>

namespace ribbon {

AnimationState& AnimationState::At(float time, Action event) {
    // An event set beyond the end is moved to the end; otherwise the time, which is capped at the
    // state's length, would never reach it.
    time = std::min(time, seconds);
    // Inserting after equal times keeps events of the same moment in the order they were added.
    events.insert(std::ranges::upper_bound(events, time, {}, &Event::time), {time, std::move(event)});
    return *this;
}

AnimationState& AnimationState::Loop() {
    loops = true;
    return *this;
}

AnimationState& AnimationState::Then(std::string state) {
    next = std::move(state);
    return *this;
}

AnimationState& AnimationState::SpeedFrom(std::string parameter) {
    speedParameter = std::move(parameter);
    return *this;
}

AnimationState& AnimationState::OnTrigger(std::string triggerName) {
    trigger = std::move(triggerName);
    return *this;
}

AnimationState& AnimationState::Pose(std::function<void(float)> apply) {
    pose = std::move(apply);
    return *this;
}

AnimationState& StateMachine::AddState(std::string name, float seconds) {
    // A deque keeps its elements in place when it grows at the end, so this reference and the
    // pointers to the current and initial states stay good as states are added.
    return states.emplace_back(std::move(name), seconds);
}

void StateMachine::SetDefault(std::string_view name) {
    Play(name);
    initial = current;
}

void StateMachine::Play(std::string_view name) {
    const auto state = std::ranges::find(states, name, &AnimationState::name);
    if (state == states.end()) throw std::logic_error("no animation state is named " + std::string(name));
    Enter(*state);
}

void StateMachine::SetTrigger(std::string_view name) {
    const auto state = std::ranges::find(states, name, &AnimationState::trigger);
    if (state == states.end()) throw std::logic_error("no animation state has the trigger " + std::string(name));
    Enter(*state);
}

void StateMachine::SetParameter(const std::string& name, float value) {
    parameters[name] = value;
    OnParameter(name, value);
}

float StateMachine::Parameter(const std::string& name, float fallback) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? fallback : found->second;
}

void StateMachine::Advance(float seconds) {
    if (resting) return;
    const AnimationState& state = *current;
    // Kept without the cap, so that the time beyond the end can be carried into the next round of
    // a loop.
    const float reached =
        elapsed + seconds * speed * (state.speedParameter.empty() ? 1 : Parameter(state.speedParameter, 1));
    elapsed = std::min(reached, state.seconds);
    Show();
    // An event that played a state has already set up its time; going on would apply this state's
    // ending to the new one.
    if (!RaiseDueEvents() || reached < state.seconds) return;

    if (state.loops && state.seconds > 0) {
        // A one-second loop that reaches 1.2 shows its end and starts again at 0.2. Events within
        // that 0.2 wait for the next advance, and an excess longer than the state is cut to its
        // length.
        elapsed = std::min(reached - state.seconds, state.seconds);
        nextEvent = 0;
        Show();
    } else if (!state.next.empty()) {
        // The next state starts at zero; the time beyond the end is dropped.
        Play(state.next);
    } else {
        resting = true;
    }
}

void StateMachine::ReturnToDefault() {
    if (initial) Enter(*initial);
}

void StateMachine::Enter(AnimationState& state) {
    current = &state;
    elapsed = 0;
    nextEvent = 0;
    resting = false;
    // Counting entries also reveals a state that was played again from within its own event, which
    // comparing pointers would miss.
    ++plays;
    Show();
}

void StateMachine::Show() {
    if (current->pose) current->pose(Progress());
    OnProgress();
}

bool StateMachine::RaiseDueEvents() {
    const unsigned play = plays;
    while (play == plays && nextEvent < current->events.size() && current->events[nextEvent].time <= elapsed) {
        // The index moves on before the action runs, because the action may enter a state and set
        // the index to zero.
        current->events[nextEvent++].action();
    }
    return play == plays;
}

} // namespace ribbon
