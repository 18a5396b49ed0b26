#include "engine/physics/bullet/BodyProxy.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/bullet/ColliderProxy.h"

namespace ribbon {
namespace {

constexpr int kBumpStopIterations = 4;
/// Metres. A kinematic body that moves further in one step has been put somewhere else, and met nothing on the way.
constexpr float kLongestTravel = 10;
/// Below these a loose thing lies still, though the contacts under it may never quite settle it.
constexpr float kStillSpeed = 0.2f; ///< metres a second
constexpr float kStillSpin = 0.5f;  ///< radians a second
/// Seconds that a loose thing lies still, with nothing moving near it, before it is laid to rest: long enough for one
/// that is only beginning to tip over to speed up.
constexpr float kRestAfter = 1;

} // namespace

BodyProxy::BodyProxy(RigidBody& body) : body(body), object(1, nullptr, &PlaceholderShape()) {
    UpdateMass();
}

Vec3 BodyProxy::VelocityAt(Vec3 point) const {
    return FromBullet(object.getVelocityInLocalPoint(ToBullet(point - CenterOfMass())));
}

void BodyProxy::ApplyImpulse(Vec3 impulse, Vec3 point) {
    object.applyImpulse(ToBullet(impulse), ToBullet(point - CenterOfMass()));
}

void BodyProxy::UpdateMass() {
    const BodySettings& settings = body.Settings();
    const float mass = settings.isKinematic ? 0 : settings.mass;
    const Vec3 squares = halfExtents * halfExtents;
    const Vec3 inertia = (Vec3(squares.x + squares.y + squares.z) - squares) * (mass / 3 * settings.inertiaScale);
    object.setMassProps(mass, ToBullet(inertia));
    object.setCollisionFlags(settings.isKinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    object.setFlags(0);
    object.updateInertiaTensor();
}

void BodyProxy::Stop() {
    object.setLinearVelocity({0, 0, 0});
    object.setAngularVelocity({0, 0, 0});
    acceleration = travel = Vec3(0);
    lastPosition.reset();
}

void BodyProxy::ReadNode() {
    object.setCenterOfMassTransform(ToBullet(body.WorldCenterOfMass(), body.GetNode().Rotation()));
}

bool BodyProxy::IsStill() const {
    return glm::length(body.Velocity()) < kStillSpeed && glm::length(body.AngularVelocity()) < kStillSpin;
}

bool BodyProxy::Stirs() const {
    if (resting) return false;
    if (!IsDynamic()) return travel != Vec3(0);
    return !body.Settings().mayRest || !IsStill();
}

void BodyProxy::Wake() {
    resting = false;
    stillFor = 0;
}

void BodyProxy::Settle(float seconds) {
    if (resting || !body.Settings().mayRest || !IsDynamic()) return;
    stillFor = IsStill() ? stillFor + seconds : 0;
    if (stillFor < kRestAfter) return;
    resting = true;
    Stop();
}

void BodyProxy::BeginStep(float seconds) {
    ReadNode();
    const Vec3 asked = std::exchange(acceleration, Vec3(0));
    if (!IsDynamic()) {
        travel = CenterOfMass() - lastPosition.value_or(CenterOfMass());
        if (glm::length(travel) > kLongestTravel) travel = Vec3(0);
        lastPosition = CenterOfMass();
        return body.SetVelocity(travel / seconds);
    }

    const BodySettings& settings = body.Settings();
    const Vec3 gravity = body.useGravity ? -kUp * PhysicsWorld::kGravity : Vec3(0);
    body.SetAngularVelocity(body.AngularVelocity() / (1 + settings.angularDamping * seconds));
    body.SetVelocity(body.Velocity() / (1 + settings.linearDamping * seconds));

    // The wheels measure before gravity acts, so that a body at rest reads as at rest, and are told what it will add.
    const Vec3 pull = (gravity + asked) * seconds;
    for (WheelCollider* wheel : wheels) wheel->Probe(seconds, settings.mass / static_cast<float>(wheels.size()), pull);
    body.SetVelocity(body.Velocity() + pull);
    RollWheels(seconds);
}

void BodyProxy::RollWheels(float seconds) {
    for (WheelCollider* wheel : wheels) wheel->Push();
    for (int i = 0; i < kBumpStopIterations; ++i) {
        for (WheelCollider* wheel : wheels) wheel->BumpStop(seconds);
    }
}

void BodyProxy::EndStep(float seconds) {
    if (!IsDynamic()) return;
    btTransform pose;
    object.predictIntegratedTransform(body.Settings().isSwept ? SecondsToNextSolid(seconds) : seconds, pose);
    travel = FromBullet(pose.getOrigin()) - CenterOfMass();
    object.setCenterOfMassTransform(pose);
    const Quat rotation = glm::normalize(FromBullet(pose.getRotation()));
    body.GetNode().SetPose(CenterOfMass() - rotation * body.centerOfMass, rotation);
}

/// Stops the body just inside the first solid on its way, where the next step finds the contact.
float BodyProxy::SecondsToNextSolid(float seconds) const {
    const float speed = glm::length(body.Velocity());
    const float radius = std::min({halfExtents.x, halfExtents.y, halfExtents.z});
    if (speed * seconds <= radius) return seconds;
    const auto hit = Physics().Raycast(CenterOfMass(), body.Velocity() / speed, speed * seconds, ~body.passesThrough);
    if (!hit || hit->collider->Body() == &body) return seconds;
    return std::max(0.f, hit->distance - radius / 2) / speed;
}

} // namespace ribbon
