#pragma once

#include "engine/animation/NodeAnimator.h"
#include "engine/math/Random.h"

namespace ribbon {

/// Holds an animator back for a moment after it is made, so that copies of one animation along a track do not all
/// move in step.
class DelayAnimation : public Component {
public:
    DelayAnimation(Node& node, NodeAnimator& animator) : Component(node), animator(animator) {}

    float timeDelay = 0.5f; ///< seconds, unscaled
    bool isRandom = false;  ///< draw the delay from the range below instead
    float timeMinRandom = 0.1f;
    float timeMaxRandom = 0.5f;

private:
    void Start() override {
        animator.SetEnabled(false);
        const float delay = isRandom ? Rng().Range(timeMinRandom, timeMaxRandom) : timeDelay;
        AfterUnscaled(delay, [this] { animator.SetEnabled(true); });
    }

    NodeAnimator& animator;
};

} // namespace ribbon
