/*
 * Gives a node's shape to the simulation through a proxy, which is added while the collider is
 * switched on and removed when it is switched off. Questions about size and nearest point have the
 * proxy follow the node first, so that they answer for its present pose.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/Simulation.h"

namespace ribbon {

Collider::Collider(Node& node, ColliderSettings settings)
    : Component(node), settings(std::move(settings)), proxy(std::make_unique<ColliderProxy>(*this)) {}

Collider::~Collider() = default;

RigidBody* Collider::Body() const {
    // The search upward is repeated only when the hierarchy's revision has changed; a null result
    // is remembered too.
    if (std::exchange(bodyRevision, Node::HierarchyRevision()) != Node::HierarchyRevision()) {
        body = GetNode().FindAbove<RigidBody>();
    }
    return body;
}

void Collider::SetShape(Shape shape, Vec3 center) {
    // The simulation holds the old proxy, so it has to be removed before it is replaced.
    if (IsRunning()) OnDisable();
    settings.shape = std::move(shape);
    settings.center = center;
    proxy = std::make_unique<ColliderProxy>(*this);
    if (IsRunning()) OnEnable();
}

Vec3 Collider::HalfExtents() const {
    proxy->Follow();
    return proxy->halfExtents;
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    proxy->Follow();
    return proxy->ClosestPoint(point);
}

void Collider::OnEnable() {
    Simulation::Current().Add(*proxy);
}

void Collider::OnDisable() {
    Simulation::Current().Remove(*proxy);
}

float Collider::ReachAlong(Vec3 direction) const {
    const Vec3 half = HalfExtents();
    const Quat rotation = Rotation();
    // With halves of 1, 2 and 3, no rotation and the direction (0.6, 0.8, 0), the reach is 0.6 +
    // 1.6 = 2.2.
    return std::abs(glm::dot(rotation * kRight, direction)) * half.x +
           std::abs(glm::dot(rotation * kUp, direction)) * half.y +
           std::abs(glm::dot(rotation * kForward, direction)) * half.z;
}

} // namespace ribbon
