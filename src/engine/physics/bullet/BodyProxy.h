#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <optional>
#include <vector>

#include "engine/physics/bullet/Conversion.h"

namespace ribbon {

class RigidBody;
class WheelCollider;

/// What the solver knows of a rigid body. Its frame is at the centre of mass.
struct BodyProxy {
    explicit BodyProxy(RigidBody& body);

    bool IsDynamic() const { return object.getInvMass() > 0; }
    Vec3 CenterOfMass() const { return FromBullet(object.getCenterOfMassPosition()); }
    Vec3 VelocityAt(Vec3 point) const;
    void ApplyImpulse(Vec3 impulse, Vec3 point);
    void UpdateMass();
    void Stop();
    void ReadNode();

    /// Whether it wakes the resting things that it comes near: anything moving but a loose thing lying nearly still.
    bool Stirs() const;
    /// Back from rest, or kept from it a while longer: something moves near it or it has been pushed.
    void Wake();
    /// After a step: counts how long a loose thing has lain nearly still, and lays it to rest once that is long enough.
    void Settle(float seconds);

    /// Everything that changes the velocity before the contacts do: gravity, damping and the wheels.
    void BeginStep(float seconds);
    /// Moves the node by the velocity that the contacts have left.
    void EndStep(float seconds);

    RigidBody& body;
    btRigidBody object;
    std::vector<WheelCollider*> wheels;
    Vec3 halfExtents{0.5f};           ///< metres, of its solid collider
    Vec3 acceleration{0};             ///< metres a second squared, asked for since the last step
    std::optional<Vec3> lastPosition; ///< where the last step left it; none after a jump
    Vec3 travel{0};                   ///< metres that it moved in the last step
    bool resting = false;             ///< laid to rest: the step passes it by until it is woken
    float stillFor = 0;               ///< seconds that it has lain nearly still with nothing moving near it

private:
    bool IsStill() const;
    void RollWheels(float seconds);
    float SecondsToNextSolid(float seconds) const;
};

} // namespace ribbon
