#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace ribbon {

class ParticleEffect;

/// A danger that is live for a while and quiet for a while: a barrier arm across a lane, a fire jet, a pulsing wall.
/// While live its effect plays and its damaging object is switched on.
class AttackerInterval : public Component {
public:
    AttackerInterval(Node& node, ParticleEffect* parAttack, Node* objCollider)
        : Component(node), parAttack(parAttack), objCollider(objCollider) {}

    float timDelay = 0;                      ///< seconds of game time before the first attack
    float timeInterval = 2;                  ///< seconds, unscaled, of quiet
    float timeExists = 2;                    ///< seconds, unscaled, of attack
    std::function<void(bool live)> onChange; ///< for its sound

private:
    void Start() override;
    void Attack();

    ParticleEffect* parAttack;
    Node* objCollider;
};

} // namespace ribbon
