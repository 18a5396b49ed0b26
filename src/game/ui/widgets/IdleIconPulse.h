#pragma once

#include "engine/ui/Widget.h"

namespace ribbon {

/// An icon that gives a little bounce every few seconds for as long as it is shown.
class IdleIconPulse : public Widget {
public:
    /// `firstDelay`, in seconds, lets neighbours take turns.
    IdleIconPulse(Widget& parent, std::string name, float firstDelay = 0)
        : Widget(parent, std::move(name)), firstDelay(firstDelay) {}

    void Play() {
        StopTasks();
        SetScale(defaultScale);
        Animate(ScaleTo(*this, minScale, animTime))
            .Then(ScaleTo(*this, maxScale, animTime))
            .Then(ScaleTo(*this, defaultScale, animTime))
            .Then(Pause(delay))
            .Loop();
    }

private:
    static constexpr float defaultScale = 1;
    static constexpr float minScale = 0.9f;
    static constexpr float maxScale = 1.05f;
    static constexpr float animTime = 0.12f; ///< seconds
    static constexpr float delay = 2;        ///< seconds between two bounces

    void OnEnable() override {
        After(firstDelay, [this] { Play(); });
    }
    void OnDisable() override { StopTasks(); }

    float firstDelay;
};

} // namespace ribbon
