#include "engine/physics/bullet/ColliderTree.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/Collider.h"

namespace ribbon {
namespace {

constexpr float kSlack = 0.5f; // metres that a collider can move before its place in the tree changes

/// Takes a proxy out of a list that is ordered by id.
void EraseById(std::vector<ColliderProxy*>& list, const ColliderProxy& proxy) {
    const auto place = std::ranges::lower_bound(list, proxy.id, {}, &ColliderProxy::id);
    if (place != list.end() && *place == &proxy) list.erase(place);
}

struct RayMeeting {
    btScalar fraction = 0; ///< of the way from the ray's start to its end
    btVector3 normal;
};

/// Where a ray enters a box, worked out exactly: Bullet's convex casts miss a box kilometres wide or meet it metres
/// from its face. A ray that starts inside the box meets it at once, against its direction.
std::optional<RayMeeting> MeetBox(const btBoxShape& box, const btTransform& pose, btVector3 from, btVector3 to) {
    const btVector3 half = box.getHalfExtentsWithMargin();
    const btVector3 start = pose.invXform(from);
    const btVector3 along = pose.getBasis().transpose() * (to - from);
    btScalar enter = 0, leave = 1;
    int face = -1;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(along[axis]) < 1e-9f) {
            if (std::abs(start[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        btScalar near = (-half[axis] - start[axis]) / along[axis];
        btScalar far = (half[axis] - start[axis]) / along[axis];
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            face = axis;
        }
        leave = std::min(leave, far);
        if (enter > leave) return std::nullopt;
    }
    if (face < 0) return RayMeeting{0, -(to - from).normalized()};
    btVector3 normal(0, 0, 0);
    normal[face] = along[face] > 0 ? -1 : 1;
    return RayMeeting{enter, pose.getBasis() * normal};
}

/// Where a ray first meets a convex shape or a short mesh, as Bullet works it out.
std::optional<RayMeeting> MeetShape(ColliderProxy& proxy, const btCollisionShape& shape, const btTransform& from,
                                    const btTransform& to) {
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    // The default cast against convex shapes is quick but loose.
    result.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    btCollisionWorld::rayTestSingle(from, to, &proxy.SolverObject(), &shape, proxy.pose, result);
    if (!result.hasHit()) return std::nullopt;
    return RayMeeting{result.m_closestHitFraction, result.m_hitNormalWorld};
}

/// The nearest triangle that a ray meets, told as Bullet tells a mesh's cast of its hits.
struct NearestTriangle : btTriangleRaycastCallback {
    NearestTriangle(const btVector3& from, const btVector3& to, const btMatrix3x3& basis)
        : btTriangleRaycastCallback(from, to, btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest), basis(basis) {}

    btScalar reportHit(const btVector3& hitNormalLocal, btScalar hitFraction, int /*part*/, int /*index*/) override {
        normal = basis * hitNormalLocal;
        met = true;
        return hitFraction;
    }

    const btMatrix3x3& basis;
    btVector3 normal;
    bool met = false;
};

/// A long mesh is met triangle by triangle where the ray passes, with the very sums of Bullet's cast of the whole mesh
/// and in the order of its tree, so that of two equally near triangles it is the same one that is met.
std::optional<RayMeeting> MeetRuns(const ColliderProxy& proxy, const btTransform& from, const btTransform& to) {
    const btVector3 ends[] = {from.getOrigin(), to.getOrigin()};
    const btDbvtVolume reach = btDbvtVolume::FromPoints(ends, 2);
    const btTransform toMesh = proxy.pose.inverse();
    NearestTriangle nearest(toMesh * ends[0], toMesh * ends[1], proxy.pose.getBasis());
    btVector3 corners[3];
    ForEachTriangleNear(proxy, &TriangleRun::bounds, reach, [&](size_t i) {
        if (!Intersect(proxy.triangleBounds[i], reach)) return;
        std::ranges::copy(proxy.rayCorners[i], corners);
        nearest.processTriangle(corners, 0, proxy.rayOrder[i]);
    });
    if (!nearest.met) return std::nullopt;
    return RayMeeting{nearest.m_hitFraction, nearest.normal};
}

} // namespace

void ColliderTree::Add(ColliderProxy& proxy) {
    proxy.id = ++lastId;
    newcomers.push_back(&proxy);
}

void ColliderTree::Remove(ColliderProxy& proxy) {
    if (!proxy.leaf) return EraseById(newcomers, proxy);
    proxy.tree->remove(std::exchange(proxy.leaf, nullptr));
    EraseById(movable, proxy);
}

void ColliderTree::PlaceNewcomers() {
    if (newcomers.empty()) return;
    // A road arrives in order from one end to the other, which would grow the tree into a chain. Stepping through the
    // list by a large prime scatters it.
    constexpr size_t kScatter = 1'000'003;
    for (size_t i = 0; i < newcomers.size(); ++i) {
        ColliderProxy& proxy = *newcomers[i * kScatter % newcomers.size()];
        proxy.Attach();
        proxy.tree = &TreeOf(proxy.collider.GetNode().layer);
        proxy.leaf = proxy.tree->insert(proxy.bounds, &proxy);
        if (proxy.collider.IsTrigger()) triggerLayers |= MaskOf(proxy.collider.GetNode().layer);
    }
    std::ranges::copy_if(newcomers, std::back_inserter(movable), [](auto* proxy) { return !proxy->IsFixed(); });
    newcomers.clear();
}

btDbvt& ColliderTree::TreeOf(int layer) {
    const auto place = std::ranges::find(layers, layer, &Layer::index);
    if (place != layers.end()) return (*place)->tree;
    layers.push_back(std::make_unique<Layer>());
    layers.back()->index = layer;
    return layers.back()->tree;
}

void ColliderTree::Refresh() {
    PlaceNewcomers();
    for (ColliderProxy* proxy : movable) Refresh(*proxy);
}

void ColliderTree::Refresh(const BodyProxy& body) {
    for (ColliderProxy* proxy : movable) {
        if (proxy->body == &body) Refresh(*proxy);
    }
}

void ColliderTree::Refresh(ColliderProxy& proxy) {
    proxy.Follow();
    if (proxy.leaf->volume.Contain(proxy.bounds)) return;
    btDbvtVolume roomy = proxy.bounds;
    proxy.tree->update(proxy.leaf, roomy, kSlack);
}

const std::vector<ColliderProxy*>& ColliderTree::Near(const btDbvtVolume& volume, LayerMask wanted) {
    PlaceNewcomers();
    near.clear();
    for (const auto& layer : layers) {
        if (wanted & MaskOf(layer->index) && layer->tree.m_root) stack.push_back(layer->tree.m_root);
    }
    while (!stack.empty()) {
        const btDbvtNode* node = stack.back();
        stack.pop_back();
        if (!Intersect(node->volume, volume)) continue;
        if (node->isinternal()) {
            stack.push_back(node->childs[0]);
            stack.push_back(node->childs[1]);
        } else if (auto* proxy = static_cast<ColliderProxy*>(node->data); Intersect(proxy->bounds, volume)) {
            near.push_back(proxy);
        }
    }
    std::ranges::sort(near, {}, &ColliderProxy::id);
    return near;
}

std::optional<RayHit> ColliderTree::Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask wanted) {
    const btVector3 ends[] = {ToBullet(origin), ToBullet(origin + direction * distance)};
    const btTransform from(btMatrix3x3::getIdentity(), ends[0]);
    const btTransform to(btMatrix3x3::getIdentity(), ends[1]);

    std::optional<RayHit> nearest;
    for (ColliderProxy* proxy : Near(btDbvtVolume::FromPoints(ends, 2), wanted)) {
        if (proxy->collider.IsTrigger()) continue;
        std::optional<RayMeeting> meeting;
        if (proxy->shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            meeting = MeetBox(static_cast<const btBoxShape&>(*proxy->shape), proxy->pose, ends[0], ends[1]);
        } else if (!proxy->rayRuns.empty()) {
            meeting = MeetRuns(*proxy, from, to);
        } else {
            meeting = MeetShape(*proxy, *proxy->shape, from, to);
        }
        const float reached = meeting ? meeting->fraction * distance : 0;
        if (!meeting || (nearest && nearest->distance <= reached)) continue;
        nearest = {&proxy->collider, origin + direction * reached, Normalized(FromBullet(meeting->normal)), reached};
    }
    return nearest;
}

} // namespace ribbon
