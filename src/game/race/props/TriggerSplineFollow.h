#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace ribbon {

class SplineFollower;

/// Sends something along its path from the beginning when the player's car reaches the trigger: a helicopter that
/// flies beside the race. It waits, stopped, until then.
class TriggerSplineFollow : public Component, public ContactListener {
public:
    TriggerSplineFollow(Node& node, SplineFollower& splineFollower, bool isActiveOnce)
        : Component(node), splineFollower(splineFollower), isActiveOnce(isActiveOnce) {}

    bool isActive = false; ///< it has been set off

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    SplineFollower& splineFollower;
    bool isActiveOnce; ///< only the first time; otherwise every pass of the player's car starts it again
};

} // namespace ribbon
