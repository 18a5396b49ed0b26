#pragma once

#include "engine/scene/Component.h"

namespace ribbon {

class AudioSource;

/// Something that gives way to an effect whenever a car touches its trigger (tagged "activeEffect"): a hydrant's cap
/// flies off and water gushes. Every touch plays its sound again, even a wrecked car's.
class ActiveEffectController : public Component {
public:
    ActiveEffectController(Node& node, Node& effect, Node& target, AudioSource* audioS)
        : Component(node), effect(effect), target(target), audioS(audioS) {}

    void Init();
    void Active();

private:
    Node& effect;
    Node& target;
    AudioSource* audioS; ///< none when it makes no sound
};

} // namespace ribbon
