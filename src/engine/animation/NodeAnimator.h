#pragma once

#include "engine/animation/StateMachine.h"
#include "engine/scene/Component.h"

namespace ribbon {

/// Animates things in the world, in game time. Its states move their nodes through `AnimationState::Pose`.
class NodeAnimator : public Component, public StateMachine {
public:
    /// What carries a collider moves in fixed steps, so that a race does not depend on the frame rate.
    enum class Pace { EveryFrame, FixedSteps };

    explicit NodeAnimator(Node& node, Pace pace = Pace::EveryFrame) : Component(node), pace(pace) {}

private:
    void FixedUpdate() override {
        if (pace == Pace::FixedSteps) Advance(Clock().Delta());
    }
    void Update() override {
        if (pace == Pace::EveryFrame) Advance(Clock().Delta());
    }
    void OnDisable() override { ReturnToDefault(); }

    Pace pace;
};

} // namespace ribbon
