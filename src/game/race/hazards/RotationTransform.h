#pragma once

#include "engine/scene/Node.h"
#include "engine/time/FrameClock.h"

namespace ribbon {

/// Turns a part at a steady rate, in fixed steps, so that a blade, a rotor or a drill that carries a collider sweeps
/// the same ground in every race whatever the frame rate.
class RotationTransform : public Component {
public:
    /// `rigid` is the node that turns; its own node when none is given.
    explicit RotationTransform(Node& node, Node* rigid = nullptr) : Component(node), rigid(rigid ? *rigid : node) {}

    Vec3 axisRoation{0, 1, 0}; ///< in the turning node's own frame
    float speed = 90;          ///< degrees a second

private:
    void FixedUpdate() override {
        const float degrees = speed * FrameClock::kFixedStep;
        rigid.SetLocalRotation(rigid.LocalRotation() *
                               glm::angleAxis(glm::radians(degrees), glm::normalize(axisRoation)));
    }

    Node& rigid;
};

} // namespace ribbon
