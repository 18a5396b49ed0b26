#pragma once

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/bullet/BodyProxy.h"
#include "engine/physics/bullet/ColliderTree.h"
#include "engine/physics/bullet/ContactSolver.h"
#include "engine/physics/bullet/Touches.h"

namespace ribbon {

/// The step behind `PhysicsWorld`. It uses Bullet's shapes, tree, contact finders and solver, but not its world, which
/// visits every object in every step: here all work starts from the few bodies, however long the track is.
class Simulation {
public:
    static Simulation& Current() { return *Physics().simulation; }

    void Add(BodyProxy& body) { bodies.push_back(&body); }
    void Remove(BodyProxy& body) { std::erase(bodies, &body); }
    void Add(ColliderProxy& proxy) { tree.Add(proxy); }
    void Remove(ColliderProxy& proxy);
    /// A body has been put somewhere else between two steps.
    void Jumped(const BodyProxy& body) { tree.Refresh(body); }

    ColliderTree& Tree() { return tree; }
    void Step(float seconds);

private:
    void WakeNearMovers();
    void CollideSolids(ColliderProxy& proxy);
    void SweepTriggers(ColliderProxy& proxy);
    void Record(ColliderProxy& first, ColliderProxy& second, ContactSolver::Contact contact = {});

    std::vector<BodyProxy*> bodies;
    ColliderTree tree;
    ContactSolver solver;
    Touches touches;
};

} // namespace ribbon
