#pragma once

#include "game/race/props/ActiveRigidObs.h"

namespace ribbon {

/// A stack that bursts outward when the player's car reaches it, once a race: each piece is kicked away from the
/// stack's middle, with a random share thrown in. Rivals pass it by.
class ActiveRigidWithForce : public ActiveRigidObs {
public:
    /// Newton seconds between which each kick lies.
    ActiveRigidWithForce(Node& node, std::vector<RigidBody*> rigids, PieceHiding hiding, float minForce = 20,
                         float maxForce = 40, Action onBurst = {})
        : ActiveRigidObs(node, std::move(rigids), hiding, std::move(onBurst)), minForce(minForce), maxForce(maxForce) {}

private:
    bool SetsOff(const Collider& other) const override;
    void Burst() override;

    float minForce;
    float maxForce;
};

} // namespace ribbon
