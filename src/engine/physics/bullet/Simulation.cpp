#include "engine/physics/bullet/Simulation.h"

#include "engine/physics/RigidBody.h"

namespace ribbon {
namespace {

constexpr int kMostSweepSamples = 16;
/// Metres round a moving thing, beyond how far it went in the last step, within which it wakes what rests.
constexpr float kWakingReach = 1;

bool CanMeet(const ColliderProxy& a, const ColliderProxy& b) {
    return a.body != b.body && a.collider.IsOn(b.collider.Settings().meets);
}

bool IsResting(const ColliderProxy& proxy) {
    return proxy.body && proxy.body->resting;
}

bool MayRest(const ColliderProxy& proxy) {
    return proxy.body && proxy.body->body.Settings().mayRest && !proxy.collider.IsTrigger();
}

bool PassesThrough(const ColliderProxy& a, const ColliderProxy& b) {
    return a.body && b.collider.IsOn(a.body->body.passesThrough);
}

/// Whatever belongs to a body is convex.
const btConvexShape& ConvexOf(const ColliderProxy& proxy) {
    return static_cast<const btConvexShape&>(*proxy.shape);
}

/// How many poses along its last move leave no gap between them.
int SweepSamples(const ColliderProxy& proxy) {
    const Vec3 lengths = glm::abs(FromBullet(ToBullet(proxy.body->travel) * proxy.pose.getBasis())) / proxy.halfExtents;
    return std::min(1 + static_cast<int>(std::max({lengths.x, lengths.y, lengths.z}) / 1.5f), kMostSweepSamples);
}

} // namespace

void Simulation::Remove(ColliderProxy& proxy) {
    solver.Forget(proxy);
    tree.Remove(proxy);
}

void Simulation::Step(float seconds) {
    tree.Refresh();
    WakeNearMovers();
    for (BodyProxy* body : bodies) {
        if (!body->resting) body->BeginStep(seconds);
    }
    for (ColliderProxy* proxy : tree.Movable()) {
        if (proxy->IsDynamic() && !IsResting(*proxy) && !proxy->collider.IsTrigger()) CollideSolids(*proxy);
    }
    solver.Solve(seconds);
    for (BodyProxy* body : bodies) {
        if (body->resting) continue;
        body->EndStep(seconds);
        body->Settle(seconds);
    }

    // Triggers look at the new poses and solids will do so only in the next step, so a trigger that surrounds a body
    // always hears of an obstacle before the body hits it.
    for (ColliderProxy* proxy : tree.Movable()) {
        if (proxy->IsDynamic()) tree.Refresh(*proxy);
    }
    for (ColliderProxy* proxy : tree.Movable()) {
        if (proxy->body) SweepTriggers(*proxy);
    }
    touches.Report();
}

/// A resting thing costs nothing but this look, from each thing that moves, at what lies within its reach.
void Simulation::WakeNearMovers() {
    LayerMask restingLayers = 0;
    for (const ColliderProxy* proxy : tree.Movable()) {
        if (MayRest(*proxy)) restingLayers |= MaskOf(proxy->collider.GetNode().layer);
    }
    if (!restingLayers) return;
    for (const ColliderProxy* mover : tree.Movable()) {
        if (!mover->body || mover->collider.IsTrigger() || !mover->body->Stirs()) continue;
        btDbvtVolume reach = mover->bounds;
        reach.Expand(btVector3(1, 1, 1) * (kWakingReach + glm::length(mover->body->travel)));
        for (ColliderProxy* other : tree.Near(reach, restingLayers)) {
            if (other->body == mover->body || !MayRest(*other)) continue;
            if (CanMeet(*mover, *other) || CanMeet(*other, *mover)) other->body->Wake();
        }
    }
}

void Simulation::CollideSolids(ColliderProxy& proxy) {
    for (ColliderProxy* other : tree.Near(proxy.bounds, proxy.collider.Settings().meets)) {
        const bool isTheirTurn = other->IsDynamic() && !IsResting(*other) && other->id < proxy.id;
        if (isTheirTurn || other->collider.IsTrigger() || !CanMeet(proxy, *other)) continue;
        // Whatever it touches while resting moves from the next step on.
        if (IsResting(*other)) other->body->Wake();
        if (PassesThrough(proxy, *other) || PassesThrough(*other, proxy)) {
            if (!other->Overlaps(ConvexOf(proxy), proxy.pose)) continue;
            Record(proxy, *other, {other->ClosestPoint(proxy.collider.Center())});
        } else if (const auto contact = solver.Collide(proxy, *other)) {
            Record(proxy, *other, *contact);
        }
    }
}

void Simulation::SweepTriggers(ColliderProxy& proxy) {
    // A solid meets only triggers here, and most layers hold none: the rails and the road are never walked.
    LayerMask layers = proxy.collider.Settings().meets;
    if (!proxy.collider.IsTrigger()) layers &= tree.TriggerLayers();
    if (!layers) return;
    const int samples = SweepSamples(proxy);
    const btVector3 stepBack = ToBullet(proxy.body->travel / static_cast<float>(-samples));
    btDbvtVolume swept = proxy.bounds;
    swept.SignedExpand(stepBack * static_cast<float>(samples - 1));

    for (ColliderProxy* other : tree.Near(swept, layers)) {
        if (!(proxy.collider.IsTrigger() || other->collider.IsTrigger()) || !CanMeet(proxy, *other)) continue;
        btTransform pose = proxy.pose;
        for (int i = 0; i < samples; ++i, pose.getOrigin() += stepBack) {
            if (!other->Overlaps(ConvexOf(proxy), pose)) continue;
            Record(proxy, *other);
            break;
        }
    }
}

void Simulation::Record(ColliderProxy& first, ColliderProxy& second, ContactSolver::Contact contact) {
    touches.Add({std::minmax(first.id, second.id), first.collider, second.collider, contact.point, contact.normal});
}

} // namespace ribbon
