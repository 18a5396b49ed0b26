#pragma once

#include "engine/physics/LayerMask.h"
#include "engine/scene/Node.h"

namespace ribbon {

struct BodyProxy;

struct BodySettings {
    float mass = 1;           ///< kg
    bool isKinematic = false; ///< moved through its node alone; it pushes and is never pushed
    bool isSwept = false;     ///< for something small and fast, which must not jump through a solid between two steps
    float friction = 0.6f;    ///< of a contact: the lower of the two
    float bounciness = 0;     ///< of a contact: the higher of the two
    float linearDamping = 0;  ///< per second
    float angularDamping = 0.05f; ///< per second
    float inertiaScale = 1;       ///< times the inertia of the box round its solid collider
    /// A loose thing, such as a cone on the road, that is laid to rest once it has lain nearly still for a while with
    /// nothing moving near it, and costs nothing then until something comes within reach or it is pushed.
    bool mayRest = false;
};

/// Lets physics move a node, with the colliders on and below it. The node keeps the pose: set it there, and the next
/// step goes on from it. A dynamic body is drawn interpolated between steps.
class RigidBody final : public Component {
public:
    explicit RigidBody(Node& node, BodySettings settings = {});
    ~RigidBody() override;

    bool useGravity = true;
    Vec3 centerOfMass{0};        ///< metres, in the node's frame
    LayerMask passesThrough = 0; ///< solids on these layers are reported but do not stop it

    const BodySettings& Settings() const { return settings; }
    bool IsKinematic() const { return settings.isKinematic; }
    /// Laid to rest: it neither moves nor meets the solids under it until it is woken.
    bool IsResting() const;
    /// Either way the body is at rest afterwards.
    void SetKinematic(bool value);

    Vec3 WorldCenterOfMass() const { return GetNode().Position() + GetNode().Rotation() * centerOfMass; }
    /// Metres a second.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians a second.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);

    /// Metres a second squared, for the next step only.
    void AddAcceleration(Vec3 acceleration);
    /// Newton seconds.
    void AddImpulse(Vec3 impulse);
    void AddImpulseAt(Vec3 impulse, Vec3 point);

    /// Puts the body somewhere else, at rest, without meeting or being drawn at anything on the way.
    void Teleport(Vec3 position, Quat rotation);

private:
    friend struct ColliderProxy;
    friend class WheelCollider;

    void OnEnable() override;
    void OnDisable() override;

    BodySettings settings;
    std::unique_ptr<BodyProxy> proxy;
};

} // namespace ribbon
