#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace ribbon {

class NodeAnimator;

/// Something that takes flight from the first car, player or rival, that comes near: it stops meeting cars and
/// moves off, once a race.
class GhostCtrl : public Component, public ContactListener {
public:
    /// `anim` has the state "Move". `box` is what stops meeting cars.
    GhostCtrl(Node& node, NodeAnimator& anim, Collider& box) : Component(node), anim(anim), box(box) {}

private:
    void OnTriggerEnter(Collider& other) override;

    NodeAnimator& anim;
    Collider& box;
};

} // namespace ribbon
