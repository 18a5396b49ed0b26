#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ribbon {

class RigidBody;

/// A structure that collapses when something else brings it down, once a race: its pieces fall, and a second later
/// they are gone.
class ActiveRigidDestroy : public Component {
public:
    /// `onBurst` plays as it comes down.
    ActiveRigidDestroy(Node& node, std::vector<RigidBody*> rigids, Action onBurst = {})
        : Component(node), rigids(std::move(rigids)), onBurst(std::move(onBurst)) {}

    void Destroy();

private:
    std::vector<RigidBody*> rigids;
    Action onBurst;
    bool destroyed = false;
};

} // namespace ribbon
