#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Node.h"

namespace ribbon {

class ParticleEffect;
class RigidBody;
class TargetDestroy;

/// One homing shot of the tank's turret, a bullet or a rocket: a swept body that flies straight at its target's aim
/// point, turning as the target falls behind, until it meets the target. It bursts there and is switched off to wait
/// in the turret's pool. A shot whose target is gone, or already wrecked, is freed at once.
class Weapon : public Component, public ContactListener {
public:
    /// Its own node carries the tag "Bullet" and what meets the target; `objWeapon` is the visible shot; `parTrail`
    /// may be empty.
    Weapon(Node& node, RigidBody& rb, Node& objWeapon, Node* parTrail, ParticleEffect& parExplosion)
        : Component(node), rb(rb), objWeapon(objWeapon), parTrail(parTrail), parExplosion(parExplosion) {}

    float curSpeed = 100; ///< metres a second

    /// Sends it from where it stands toward the target.
    void Init(TargetDestroy& target);
    bool IsFree() const { return !GetNode().IsActive(); }
    bool IsFollowing() const { return _isFollowTarget; }

private:
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void Burst();
    void SwitchOff();

    RigidBody& rb;
    Node& objWeapon;
    Node* parTrail;
    ParticleEffect& parExplosion;
    Ref<TargetDestroy> _target;
    bool _isFollowTarget = false;
    Tween trailOn;
    Tween switchOff;
};

} // namespace ribbon
