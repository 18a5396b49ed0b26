#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace ribbon {

class NodeAnimator;

/// A rocket beside the road that lifts off when the player's car reaches its trigger, once a race. Rivals leave it
/// standing. `Fire` launches it from elsewhere: the end of another prop's animation, or a car passing a place, as a
/// track file binds it. Whichever comes first launches it, and the other then finds it gone: a rocket in flight never
/// drops back onto its pad.
class TriggerAnimRocket : public Component, public ContactListener {
public:
    /// `animRocket` has the states "Idle" and "Active".
    TriggerAnimRocket(Node& node, NodeAnimator& animRocket);

    void Fire();

private:
    void OnTriggerEnter(Collider& other) override;

    NodeAnimator& animRocket;
    bool launched = false;
};

} // namespace ribbon
