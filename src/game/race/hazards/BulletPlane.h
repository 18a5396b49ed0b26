#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Node.h"

namespace ribbon {

class ParticleEffect;
class RigidBody;

/// One straight shot of a turret: a swept body that flies at a steady speed until it meets a car or the road, bursts
/// there, and is switched off to wait in its turret's pool for the next volley.
class BulletPlane : public Component, public ContactListener {
public:
    /// `objWeapon` is the visible shot with its collider; `parTrail` and `parExplosion` may be empty.
    BulletPlane(Node& node, RigidBody& rb, Node& objWeapon, Node* parTrail, ParticleEffect* parExplosion)
        : Component(node), rb(rb), objWeapon(objWeapon), parTrail(parTrail), parExplosion(parExplosion) {}

    float speed = 100;  ///< metres a second
    float lifeTime = 5; ///< seconds of game time before a shot that met nothing is free again

    /// Sends it along `direction`, of unit length, from where it stands.
    void Fire(Vec3 direction);
    bool IsFree() const { return !GetNode().IsActive(); }

private:
    void OnCollisionEnter(const Collision& collision) override;
    void SwitchOff();

    RigidBody& rb;
    Node& objWeapon;
    Node* parTrail;
    ParticleEffect* parExplosion;
    Tween disableRoutine;
};

} // namespace ribbon
