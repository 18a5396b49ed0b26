#pragma once

#include "engine/scene/Node.h"

namespace ribbon {

/// A turntable. It stands still while the game is paused.
class RotateCarRender : public Component {
public:
    RotateCarRender(Node& node, float angleAdd) : Component(node), angleAdd(angleAdd) {}

private:
    void Update() override {
        Node& table = GetNode();
        table.SetLocalRotation(glm::normalize(table.LocalRotation() * AngleAxis(angleAdd * Clock().Scale(), kUp)));
    }

    float angleAdd; ///< degrees a frame
};

} // namespace ribbon
