#pragma once

#include "engine/animation/StateMachine.h"
#include "engine/ui/Widget.h"

namespace ribbon {

/// The clock of a screen's animations. It raises their events and shows the view its state, progress and parameters;
/// what a state looks like is the view's business. It runs only while shown, and goes on in a pause.
class Animator : public Widget, public StateMachine {
public:
    Animator(Widget& parent, std::string name, TimeBase base = TimeBase::Unscaled)
        : Widget(parent, std::move(name)), base(base) {}

private:
    void Update() override { Advance(Clock().Delta(base)); }
    void OnDisable() override { ReturnToDefault(); }
    void OnParameter(const std::string& parameter, float value) override { Set(parameter, value); }

    void OnProgress() override {
        Set("phase", std::string(State()));
        Set("progress", Progress());
    }

    TimeBase base;
};

} // namespace ribbon
