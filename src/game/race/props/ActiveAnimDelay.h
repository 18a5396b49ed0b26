#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ribbon {

class Collider;
class NodeAnimator;

/// A row of set pieces that play one after another, like lamps lighting up along the road, when the first car drives
/// into its trigger (tagged "activeanimDelay"). The sequence runs on game time, so a pause holds it.
class ActiveAnimDelay : public Component {
public:
    /// Each animator has the states "idle" and "active". `timeDelay`: seconds between two of them; 0 or less, all
    /// at once.
    ActiveAnimDelay(Node& node, std::vector<NodeAnimator*> animators, Collider& colliders, float timeDelay)
        : Component(node), animators(std::move(animators)), colliders(colliders), timeDelay(timeDelay) {}

    void Init();
    /// Once until the next `Init`.
    void Active();

    bool isActive = false;

private:
    void PlayFrom(size_t index);

    std::vector<NodeAnimator*> animators;
    Collider& colliders;
    float timeDelay;
};

} // namespace ribbon
