/*
 * Finds the contact points of the pairs entered during one step, then hands them all to Bullet's
 * impulse solver at once. Collide keeps a contact algorithm for each pair in a map and adds the
 * manifold and the dynamic bodies of those that touch to lists, which Solve works through and
 * empties. The manifolds belong to the algorithms in the map, so a pair must not be forgotten
 * between its Collide and the Solve that follows.
 */
#include "engine/physics/bullet/ContactSolver.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/BodyProxy.h"

namespace ribbon {
namespace {

/// Bullet's pools are sized for thousands of contacts; a race has a few dozen, and more are allocated when needed.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 128;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 128;
    return info;
}

btCollisionObjectWrapper Wrap(ColliderProxy& proxy) {
    return {nullptr, proxy.shape.get(), &proxy.SolverObject(), proxy.pose, -1, -1};
}

// The more slippery and the bouncier side wins: friction 0.2 against 0.6 gives 0.2. Something
// without a body takes the dynamic one's values.
void SetMaterial(btManifoldPoint& point, const ColliderProxy& dynamic, const ColliderProxy& other) {
    const BodySettings& own = dynamic.body->body.Settings();
    const BodySettings& theirs = other.body ? other.body->body.Settings() : own;
    point.m_combinedFriction = std::min(own.friction, theirs.friction);
    point.m_combinedRestitution = std::max(own.bounciness, theirs.bounciness);
}

/// Turns a contact into a push straight out of the rail's side, at the height of the body's centre of mass.
void ForceSideways(btManifoldPoint& point, const ColliderProxy& dynamic, const ColliderProxy& rail, bool railIsB) {
    const btVector3 center = rail.pose.invXform(ToBullet(dynamic.body->CenterOfMass()));
    const float side = center.x() < 0 ? -1 : 1;
    btVector3 local = rail.pose.invXform(railIsB ? point.m_positionWorldOnA : point.m_positionWorldOnB);
    local.setY(center.y());
    // Negative means overlap: with a half width of 0.1, a point at x = -0.07 on side -1 gives 0.07
    // - 0.1 = -0.03.
    point.m_distance1 = local.x() * side - rail.halfExtents.x;
    point.m_positionWorldOnA = point.m_positionWorldOnB = rail.pose * local;
    // Bullet's normal points from B to A, so the sign flips when the rail is A; either way the
    // body is pushed outwards.
    point.m_normalWorldOnB = rail.pose.getBasis().getColumn(0) * (railIsB ? side : -side);
}

} // namespace

// The algorithm sits in memory from the dispatcher, so it is destroyed in place and the memory
// handed back, not deleted.
void ContactSolver::Release::operator()(btCollisionAlgorithm* algorithm) const {
    algorithm->~btCollisionAlgorithm();
    dispatcher->freeCollisionAlgorithm(algorithm);
}

ContactSolver::ContactSolver() : configuration(SmallPools()), dispatcher(&configuration) {}

std::optional<ContactSolver::Contact> ContactSolver::Collide(ColliderProxy& dynamic, ColliderProxy& other) {
    const btCollisionObjectWrapper a = Wrap(dynamic);
    const btCollisionObjectWrapper b = Wrap(other);
    Pair& pair = pairs[{dynamic.id, other.id}];
    pair.entered = true;
    if (!pair.algorithm) {
        pair.algorithm = {dispatcher.findAlgorithm(&a, &b, nullptr, BT_CONTACT_POINT_ALGORITHMS), {&dispatcher}};
    }
    btManifoldResult result(&a, &b);
    pair.algorithm->processCollision(&a, &b, btDispatcherInfo(), &result);
    pairManifolds.resize(0);
    pair.algorithm->getAllContactManifolds(pairManifolds);
    if (pairManifolds.size() == 0 || pairManifolds[0]->getNumContacts() == 0) return std::nullopt;

    btPersistentManifold& manifold = *manifolds.emplace_back(pairManifolds[0]);
    // Bullet may put either one first. Its normal pushes body 0, so the reported one is turned
    // round when that is not the dynamic one.
    const bool otherIsB = manifold.getBody0() == &dynamic.body->object;
    Contact contact;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        SetMaterial(point, dynamic, other);
        if (other.IsRail()) ForceSideways(point, dynamic, other, otherIsB);
        contact.point += FromBullet(point.m_positionWorldOnB) / static_cast<float>(manifold.getNumContacts());
        contact.normal += FromBullet(point.m_normalWorldOnB) * (otherIsB ? 1.f : -1.f);
    }
    contact.normal = Normalized(contact.normal);

    for (ColliderProxy* proxy : {&dynamic, &other}) {
        btCollisionObject* object = &proxy->SolverObject();
        if (proxy->IsDynamic() && std::ranges::find(bodies, object) == bodies.end()) bodies.push_back(object);
    }
    return contact;
}

void ContactSolver::Solve(float seconds) {
    if (!manifolds.empty()) {
        btContactSolverInfo info;
        info.m_timeStep = seconds;
        solver.solveGroup(bodies.data(), static_cast<int>(bodies.size()), manifolds.data(),
                          static_cast<int>(manifolds.size()), nullptr, 0, info, nullptr, &dispatcher);
    }
    manifolds.clear();
    bodies.clear();
    // This comes before the flags are cleared, or every pair would go. A pair left out for a
    // single step loses its algorithm and the points remembered with it.
    std::erase_if(pairs, [](const auto& entry) { return !entry.second.entered; });
    for (auto& [ids, pair] : pairs) pair.entered = false;
}

// Needed before the proxy goes, as a manifold points at its solver object. The id can be either
// half of the key.
void ContactSolver::Forget(const ColliderProxy& proxy) {
    std::erase_if(pairs, [&](const auto& entry) {
        return entry.first.first == proxy.id || entry.first.second == proxy.id;
    });
}

} // namespace ribbon
