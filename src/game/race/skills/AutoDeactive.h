#pragma once

#include "engine/scene/Node.h"

namespace ribbon {

/// Takes its node out of sight `delayTime` seconds of game time after each time that it is shown: an effect that
/// ends by itself.
class AutoDeactive : public Component {
public:
    AutoDeactive(Node& node, float delayTime) : Component(node), delayTime(delayTime) {}

    float delayTime;

private:
    void OnEnable() override {
        pending.Stop();
        if (delayTime > 0) pending = After(delayTime, [this] { GetNode().SetActive(false); });
    }

    Tween pending;
};

} // namespace ribbon
