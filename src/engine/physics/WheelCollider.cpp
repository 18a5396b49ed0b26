#include "engine/physics/WheelCollider.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/Simulation.h"

namespace ribbon {
namespace {

constexpr float kCastAbove = 0.5f; // metres, so that a wheel that has sunk in still finds the surface
constexpr float kCastBeyond = 1;   // metres past full droop
constexpr float kRecovery = 0.2f;  // the share of a bottomed-out depth that each step undoes

} // namespace

WheelCollider::WheelCollider(Node& node, RigidBody& body, WheelSettings settings)
    : Component(node), settings(settings), body(*body.proxy) {}

void WheelCollider::OnEnable() {
    body.wheels.push_back(this);
}

void WheelCollider::OnDisable() {
    std::erase(body.wheels, this);
    ground.reset();
}

void WheelCollider::Probe(float seconds, float massShare, Vec3 pull) {
    const Quat rotation = GetNode().Rotation();
    const Vec3 up = rotation * kUp;
    const float reach = kCastAbove + settings.travel + settings.radius + kCastBeyond;
    const auto hit = Physics().Raycast(GetNode().Position() + up * kCastAbove, -up, reach, settings.ground);

    ground.reset();
    springImpulse = tyreImpulse = Vec3(0);
    roll = std::fmod(roll + rollSpeed * seconds, 360.f);
    if (hit) ground = Ground{hit->point, hit->normal, hit->distance - kCastAbove - settings.radius};
    if (!IsGrounded()) return;

    const Vec3 normal = ground->normal;
    const Vec3 velocity = body.VelocityAt(ground->point);
    const float squeeze = settings.travel - Droop();
    const float load = std::max(0.f, settings.spring * squeeze - settings.damper * glm::dot(velocity, normal));
    springImpulse = normal * (load * seconds);

    const Vec3 side = Normalized(glm::cross(normal, rotation * AngleAxis(steerAngle, kUp) * kForward));
    const Vec3 forward = glm::cross(side, normal);
    const float speed = glm::dot(velocity, forward);
    const float gripLimit = settings.sideLimit * load * seconds;
    const float grip = std::clamp(-glm::dot(velocity, side) * settings.sideGrip * massShare, -gripLimit, gripLimit);
    // A braked tyre sticks to the ground: it takes away the speed that the wheel has and the speed that the step would
    // add along the slope, so that a car held on a hill stays put, unless the brake or the tyre's grip gives way.
    const float brakeLimit = std::min(brakeTorque / settings.radius * seconds, gripLimit);
    const float brake = std::clamp(-glm::dot(velocity + pull, forward) * massShare, -brakeLimit, brakeLimit);
    tyreImpulse = side * grip + forward * (motorTorque / settings.radius * seconds + brake);
    rollSpeed = glm::degrees(speed / settings.radius);
}

void WheelCollider::Push() {
    if (!IsGrounded()) return;
    body.ApplyImpulse(springImpulse, ground->point);
    // The tyre pushes at the height of the centre of mass, so that neither a bend nor the throttle tips the body over.
    const float height = glm::dot(body.CenterOfMass() - ground->point, ground->normal);
    body.ApplyImpulse(tyreImpulse, ground->point + ground->normal * height);
}

void WheelCollider::BumpStop(float seconds) {
    if (!ground) return;
    const float allowed = ground->gap * (ground->gap > 0 ? 1 : kRecovery) / seconds;
    const float closing = -glm::dot(body.VelocityAt(ground->point), ground->normal);
    const float inverseMass = body.object.computeImpulseDenominator(ToBullet(ground->point), ToBullet(ground->normal));
    const float total = std::max(0.f, ground->stopped + (closing - allowed) / inverseMass);
    body.ApplyImpulse(ground->normal * (total - ground->stopped), ground->point);
    ground->stopped = total;
}

} // namespace ribbon
