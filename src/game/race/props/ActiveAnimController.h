#pragma once

#include "engine/scene/Component.h"

namespace ribbon {

class Collider;
class NodeAnimator;

/// A set piece that plays once when the first car, the player's or a rival's, drives into its trigger, and stands
/// ready again for the next race. The car's own contact handler sets it off by the trigger's tag "activeAnim".
class ActiveAnimController : public Component {
public:
    /// `anim` has the states "awake" and "active".
    ActiveAnimController(Node& node, Collider& activeCollider, NodeAnimator& anim)
        : Component(node), activeCollider(activeCollider), anim(anim) {}

    void Init();
    /// Once until the next `Init`.
    void Active();

    bool isActived = false;

private:
    Collider& activeCollider;
    NodeAnimator& anim;
};

} // namespace ribbon
