#pragma once

#include <vector>

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace ribbon {

class RigidBody;

/// How a breakable stack clears away its pieces once they have fallen.
struct PieceHiding {
    bool isHideObject = true; ///< otherwise the stack goes at once, its pieces with it
    float timeDelayHide = 5;  ///< seconds, unscaled, between two looks at which pieces are out of view
};

/// A stack of pieces that tumbles down when the first car, the player's or a rival's, reaches its trigger, once a
/// race. The pieces are rigid bodies; they vanish only while no one sees them, and the stack goes with the last.
class ActiveRigidObs : public Component, public ContactListener {
public:
    /// `onBurst` plays as it gives way: its dust and its crash.
    ActiveRigidObs(Node& node, std::vector<RigidBody*> rigids, PieceHiding hiding, Action onBurst = {})
        : Component(node), rigids(std::move(rigids)), hiding(hiding), onBurst(std::move(onBurst)) {}

    bool isActive = false; ///< it has given way

protected:
    /// Whether that car sets it off.
    virtual bool SetsOff(const Collider& other) const;
    /// Lets the pieces go.
    virtual void Burst();

    std::vector<RigidBody*> rigids;

private:
    void OnTriggerEnter(Collider& other) override;
    void HideWhenUnseen();

    PieceHiding hiding;
    Action onBurst;
};

} // namespace ribbon
