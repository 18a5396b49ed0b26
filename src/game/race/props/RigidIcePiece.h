#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ribbon {

class RigidBody;

/// A block that shatters upward when something else sets it off, as a track file binds it, once a race. Its pieces
/// fly and the whole goes 2.5 s later.
class RigidIcePiece : public Component {
public:
    /// Newton seconds between which each kick lies. `onBurst` plays as it shatters.
    RigidIcePiece(Node& node, std::vector<RigidBody*> rigids, float minForce = 20, float maxForce = 40,
                  Action onBurst = {})
        : Component(node),
          rigids(std::move(rigids)),
          minForce(minForce),
          maxForce(maxForce),
          onBurst(std::move(onBurst)) {}

    void Play();

private:
    std::vector<RigidBody*> rigids;
    float minForce;
    float maxForce;
    Action onBurst;
    bool played = false;
};

} // namespace ribbon
