#pragma once

#include "engine/scene/Node.h"

namespace ribbon {

/// A turntable. It stands still while the game is paused.
class RotateCarRender : public Component {
public:
    RotateCarRender(Node& node, float angleAdd) : Component(node), angleAdd(angleAdd) {}

    /// Turns the table to `degrees` about its up axis, as if it had just been set down.
    void Face(float degrees) { GetNode().SetLocalRotation(AngleAxis(degrees, kUp)); }
    /// A table that is held keeps the angle it has until it is let go.
    void SetTurning(bool value) { turning = value; }

private:
    void Update() override {
        if (!turning) return;
        Node& table = GetNode();
        table.SetLocalRotation(glm::normalize(table.LocalRotation() * AngleAxis(angleAdd * Clock().Scale(), kUp)));
    }

    float angleAdd; ///< degrees a frame
    bool turning = true;
};

} // namespace ribbon
