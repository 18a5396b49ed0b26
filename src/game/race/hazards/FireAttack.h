#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace ribbon {

class ParticleEffect;

/// A flame that bursts, burns for a time with a damaging collider, and bursts again a little after its effect has
/// died away: the effect's own length sets the rhythm, and the collider goes off before the last flames do.
class FireAttack : public Component {
public:
    FireAttack(Node& node, ParticleEffect& parFire, Node& objCollider)
        : Component(node), parFire(parFire), objCollider(objCollider) {}

    float timeDelay = 1;             ///< seconds, unscaled, from the end of one flame to the next
    float timeDelayHideCollider = 2; ///< seconds, unscaled, that the collider burns
    std::function<void()> onFlame;   ///< for its sound

    /// The flame's effect has stopped.
    void OnAttackDone();

private:
    void Start() override { Flame(); }
    void Flame();

    ParticleEffect& parFire;
    Node& objCollider;
    Tween _tweenPar;
};

} // namespace ribbon
