/*
 * Puts a node's body into the simulation and passes velocities, impulses and accelerations to its
 * proxy. The calls that change the motion wake a resting body first, while those that read it
 * leave it at rest.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/bullet/Simulation.h"

namespace ribbon {

RigidBody::RigidBody(Node& node, BodySettings settings)
    : Component(node), settings(settings), proxy(std::make_unique<BodyProxy>(*this)) {}

RigidBody::~RigidBody() = default;

bool RigidBody::IsResting() const {
    return proxy->resting;
}

void RigidBody::SetKinematic(bool value) {
    // Waking comes before the early return, so even setting the same value wakes the body.
    proxy->Wake();
    if (std::exchange(settings.isKinematic, value) == value) return;
    proxy->UpdateMass();
    proxy->Stop();
    // A body that the simulation now moves in fixed steps needs its node interpolated to be drawn
    // smoothly between them.
    if (!value) GetNode().Interpolate();
}

Vec3 RigidBody::Velocity() const {
    return FromBullet(proxy->object.getLinearVelocity());
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (proxy->resting) proxy->Wake();
    proxy->object.setLinearVelocity(ToBullet(velocity));
}

Vec3 RigidBody::AngularVelocity() const {
    return FromBullet(proxy->object.getAngularVelocity());
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (proxy->resting) proxy->Wake();
    proxy->object.setAngularVelocity(ToBullet(velocity));
}

void RigidBody::AddAcceleration(Vec3 acceleration) {
    if (proxy->resting) proxy->Wake();
    // Accelerations add up in the proxy, whereas an impulse goes to the Bullet body at once.
    proxy->acceleration += acceleration;
}

void RigidBody::AddImpulse(Vec3 impulse) {
    if (proxy->resting) proxy->Wake();
    proxy->object.applyCentralImpulse(ToBullet(impulse));
}

void RigidBody::AddImpulseAt(Vec3 impulse, Vec3 point) {
    if (proxy->resting) proxy->Wake();
    // The turn an impulse gives depends on where the point lies from the body, so the node's
    // present pose is read first.
    proxy->ReadNode();
    proxy->ApplyImpulse(impulse, point);
}

void RigidBody::Teleport(Vec3 position, Quat rotation) {
    if (proxy->resting) proxy->Wake();
    GetNode().SetPose(position, rotation);
    // Without this the node would be drawn sliding from the old place to the new one.
    GetNode().SkipInterpolation();
    proxy->Stop();
    Simulation::Current().Jumped(*proxy);
}

void RigidBody::OnEnable() {
    if (!settings.isKinematic) GetNode().Interpolate();
    // A position from before the body was switched off must not carry over into its new run.
    proxy->lastPosition.reset();
    proxy->Wake();
    Simulation::Current().Add(*proxy);
}

void RigidBody::OnDisable() {
    Simulation::Current().Remove(*proxy);
}

} // namespace ribbon
