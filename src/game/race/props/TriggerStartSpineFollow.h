#pragma once

#include <vector>

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace ribbon {

class SplineFollower;

/// Starts several things moving along their paths from wherever they stand, once, when the player's car reaches the
/// trigger: the carriages of a tram. They wait, stopped, until then.
class TriggerStartSpineFollow : public Component, public ContactListener {
public:
    TriggerStartSpineFollow(Node& node, std::vector<SplineFollower*> splineFollower)
        : Component(node), splineFollower(std::move(splineFollower)) {}

    bool _isActive = false; ///< it has been set off

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    std::vector<SplineFollower*> splineFollower;
};

} // namespace ribbon
