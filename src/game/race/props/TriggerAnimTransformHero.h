#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace ribbon {

class NodeAnimator;

/// A giant figure beside the road that unfolds and stands up as the player's car comes by, once a race.
class TriggerAnimTransformHero : public Component, public ContactListener {
public:
    /// `animator` has the states "Idle" and "TransformHero".
    TriggerAnimTransformHero(Node& node, NodeAnimator& animator);

    bool isTrigger = false; ///< it has been set off

private:
    void OnTriggerEnter(Collider& other) override;

    NodeAnimator& animator;
};

} // namespace ribbon
