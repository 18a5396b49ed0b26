#pragma once

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <map>
#include <optional>
#include <vector>

#include "engine/physics/bullet/ColliderProxy.h"

namespace ribbon {

/// Keeps solids apart. It finds the points at which a pair touches, remembers them from step to step so that a body
/// can come to rest, and has Bullet's solver work out the impulses.
class ContactSolver {
public:
    struct Contact {
        Vec3 point{0};
        Vec3 normal{0}; ///< the way in which the first of the pair is pushed
    };

    ContactSolver();

    /// Enters a pair for this step and says where it touches, if it does. `dynamic` belongs to a dynamic body.
    std::optional<Contact> Collide(ColliderProxy& dynamic, ColliderProxy& other);
    /// Changes the velocities of the pairs that were entered, and forgets those that were not.
    void Solve(float seconds);
    void Forget(const ColliderProxy& proxy);

private:
    struct Release {
        btDispatcher* dispatcher;
        void operator()(btCollisionAlgorithm* algorithm) const;
    };

    struct Pair {
        std::unique_ptr<btCollisionAlgorithm, Release> algorithm;
        bool entered = false;
    };

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btSequentialImpulseConstraintSolver solver;
    std::map<std::pair<uint64_t, uint64_t>, Pair> pairs;
    btManifoldArray pairManifolds;
    std::vector<btPersistentManifold*> manifolds;
    std::vector<btCollisionObject*> bodies;
};

} // namespace ribbon
