/*
 * Passes steps and rays on to the simulation, and answers a box cast as a single overlap test with
 * a stretched box.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Collider.h"
#include "engine/physics/bullet/Simulation.h"

namespace ribbon {

PhysicsWorld::PhysicsWorld() : simulation(std::make_unique<Simulation>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float seconds) {
    simulation->Step(seconds);
}

std::optional<RayHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers) {
    return simulation->Tree().Raycast(origin, direction, distance, layers);
}

const std::vector<Collider*>& PhysicsWorld::BoxCast(OrientedBox box, float distance, LayerMask layers) {
    // A box that slides along its own axis covers a longer box.
    const Vec3 halfSlide = kForward * (distance / 2);
    // With a half depth of 1 and a distance of 4, the half depth becomes 3 and the centre moves 2
    // forward, so the box spans -1 to 5 along its z.
    const btBoxShape shape(ToBullet(box.halfExtents + halfSlide));
    const btTransform pose = ToBullet(box.center + box.rotation * halfSlide, box.rotation);

    found.clear();
    // The tree narrows the search by bounds, and the exact test then settles each candidate.
    for (const ColliderProxy* near : simulation->Tree().Near(BoundsOf(shape, pose), layers)) {
        if (near->Overlaps(shape, pose)) found.push_back(&near->collider);
    }
    return found;
}

} // namespace ribbon
