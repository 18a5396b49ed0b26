#include "engine/physics/bullet/ColliderProxy.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btAabbUtil2.h>
#include <btBulletCollisionCommon.h>

#include <stdexcept>

#include "engine/graphics/Mesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/BodyProxy.h"

namespace ribbon {
namespace {

constexpr float kSmallestScale = 0.01f;
/// A mesh of more triangles is long: rays meet it run by run.
constexpr size_t kLongMeshTriangles = 64;
/// Triangles in each run of a long mesh that rays meet: a road's 4 rows.
constexpr size_t kRayRunTriangles = 8;
/// Runs in each block, and blocks in each stretch: a stretch is half a kilometre of road.
constexpr size_t kRayGroupSize = 8;
/// Metres round the box of a triangle, so that rounding never keeps a ray from a triangle that it meets.
constexpr float kTriangleBoxSlack = 0.001f;
/// Bullet counts a ray as meeting a triangle that it passes this share of the triangle's doubled area, divided by an
/// edge, outside that edge; twice that is kept round the triangle's box.
constexpr float kEdgeTolerance = 2e-4f;

Vec3 ScaleOf(const Mat4& matrix) {
    const Vec3 lengths(glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2])));
    return glm::max(lengths, Vec3(kSmallestScale));
}

bool ConvexOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
    // The distance is measured between the shapes' cores, which lie a margin inside their surfaces.
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, poseB.getOrigin() - poseA.getOrigin(), result)) return true;
    return result.distance <= a.getMargin() + b.getMargin();
}

/// Looks for a triangle that touches a convex shape, whose pose is given in the triangles' frame.
struct TriangleOverlap : btTriangleCallback {
    TriangleOverlap(const btConvexShape& shape, const btTransform& pose) : shape(shape), pose(pose) {}

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        if (found) return;
        // Nearly always the shape is wholly on one side, which is much cheaper to see than its distance.
        btVector3 towards = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
        if (towards.dot(corners[0] - pose.getOrigin()) < 0) towards = -towards;
        const btVector3 nearest = pose * shape.localGetSupportingVertex(towards * pose.getBasis());
        if (towards.dot(corners[0] - nearest) > 0) return;
        found =
            ConvexOverlap(shape, pose, btTriangleShape(corners[0], corners[1], corners[2]), btTransform::getIdentity());
    }

    const btConvexShape& shape;
    btTransform pose;
    bool found = false;
};

/// Bounds each group round the bounds of the parts that it spans.
template <typename BoundsOf>
void Surround(std::vector<TriangleRun>& groups, btDbvtVolume TriangleRun::*member, const BoundsOf& boundsOf) {
    for (TriangleRun& group : groups) {
        btDbvtVolume& box = group.*member;
        box = boundsOf(group.first);
        for (size_t i = group.first + 1; i < group.end; ++i) Merge(box, boundsOf(i), box);
    }
}

/// A mesh whose triangles near a box are found through the runs of its proxy, when it has them. Bullet's tree is
/// walked far deeper for a car's box than the few triangles under it need. The triangles are given in the order of
/// that tree, as Bullet would give them, which keeps the contacts as they were; those whose own box misses are left
/// out, as every taker of them leaves them out.
class LongMeshShape : public btBvhTriangleMeshShape {
public:
    explicit LongMeshShape(const ColliderProxy& proxy)
        : btBvhTriangleMeshShape(proxy.triangles.get(), true), proxy(proxy) {}

    void processAllTriangles(btTriangleCallback* callback, const btVector3& low, const btVector3& high) const override {
        if (proxy.rayRuns.empty()) return btBvhTriangleMeshShape::processAllTriangles(callback, low, high);
        const btDbvtVolume near = btDbvtVolume::FromMM(low, high);
        btVector3 corners[3];
        ForEachTriangleNear(proxy, &TriangleRun::inMesh, near, [&](size_t i) {
            std::ranges::copy(proxy.rayCorners[i], corners);
            if (TestTriangleAgainstAabb2(corners, low, high)) callback->processTriangle(corners, 0, proxy.rayOrder[i]);
        });
    }

private:
    const ColliderProxy& proxy;
};

std::unique_ptr<btTriangleIndexVertexArray> TrianglesOf(const Mesh& mesh) {
    // Its vertices may be gone whenever it has been drawn, so it would collide or not by chance.
    if (mesh.drawnOnly) throw std::logic_error("a collider's mesh must keep its vertices, and this one is only drawn");
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(mesh.indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh.indices.data());
    part.m_triangleIndexStride = 3 * sizeof(uint32_t);
    part.m_numVertices = static_cast<int>(mesh.vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(&mesh.vertices.at(0).position);
    part.m_vertexStride = sizeof(Vertex);
    auto triangles = std::make_unique<btTriangleIndexVertexArray>();
    triangles->addIndexedMesh(part);
    return triangles;
}

} // namespace

btCollisionShape& PlaceholderShape() {
    static btSphereShape shape(1);
    return shape;
}

void ColliderProxy::Attach() {
    Follow();
    unmoved.setCollisionShape(&PlaceholderShape());
    RigidBody* owner = IsFixed() ? nullptr : collider.Body();
    body = owner ? owner->proxy.get() : nullptr;
    if (!body || collider.IsTrigger()) return;
    body->halfExtents = glm::abs(collider.Settings().rotation * halfExtents);
    body->UpdateMass();
}

void ColliderProxy::Follow() {
    const Node& node = collider.GetNode();
    if (std::exchange(poseRevision, node.PoseRevision()) == node.PoseRevision() && shape) return;

    const Vec3 nodeScale = ScaleOf(node.WorldMatrix());
    if (!shape || (!triangles && glm::distance(nodeScale, scale) > kSmallestScale)) {
        scale = nodeScale;
        BuildShape();
    }
    pose = ToBullet(collider.Center(), collider.Rotation());
    unmoved.setWorldTransform(pose);
    bounds = BoundsOf(*shape, pose);
    if (!rayRuns.empty()) PlaceRuns();
}

void ColliderProxy::PlaceRuns() {
    for (size_t i = 0; i < triangleBounds.size(); ++i) {
        btVector3 corners[3];
        for (int k = 0; k < 3; ++k) corners[k] = pose * rayCorners[i][k];
        const btScalar doubledArea = (corners[1] - corners[0]).cross(corners[2] - corners[0]).length();
        const btScalar shortest = std::sqrt(std::min(
            {corners[0].distance2(corners[1]), corners[1].distance2(corners[2]), corners[2].distance2(corners[0])}));
        const btScalar beyond =
            kTriangleBoxSlack + (shortest > 0 ? kEdgeTolerance * doubledArea / shortest : kTriangleBoxSlack);
        triangleBounds[i] = btDbvtVolume::FromPoints(corners, 3);
        triangleBounds[i].Expand(btVector3(beyond, beyond, beyond));
    }
    Surround(rayRuns, &TriangleRun::bounds, [&](size_t i) { return triangleBounds[i]; });
    Surround(rayBlocks, &TriangleRun::bounds, [&](size_t i) { return rayRuns[i].bounds; });
    Surround(rayStretches, &TriangleRun::bounds, [&](size_t i) { return rayBlocks[i].bounds; });
}

void ColliderProxy::BuildShape() {
    const Shape& form = collider.Settings().shape;
    const Vec3 stretch = ScaleOf(glm::scale(Mat4(1), scale) * glm::mat4_cast(collider.Settings().rotation));
    if (const auto* mesh = std::get_if<MeshShape>(&form)) {
        triangles = TrianglesOf(*mesh->mesh);
        shape = std::make_unique<LongMeshShape>(*this);
        rayRuns.clear();
        rayBlocks.clear();
        rayStretches.clear();
        rayOrder.clear();
        rayCorners.clear();
        const size_t count = mesh->mesh->indices.size() / 3;
        if (count > kLongMeshTriangles) {
            // The tree's nodes lie in the order of its walk, 2 n - 1 of them over n triangles.
            const auto& nodes = static_cast<btBvhTriangleMeshShape&>(*shape).getOptimizedBvh()->getQuantizedNodeArray();
            for (int i = 0; i < static_cast<int>(2 * count - 1); ++i) {
                if (nodes[i].isLeafNode()) rayOrder.push_back(nodes[i].getTriangleIndex());
            }
        }
        const auto corner = [&](int triangle, int k) {
            return ToBullet(mesh->mesh->vertices[mesh->mesh->indices[3 * static_cast<size_t>(triangle) + k]].position);
        };
        for (const int triangle : rayOrder) {
            rayCorners.push_back({corner(triangle, 0), corner(triangle, 1), corner(triangle, 2)});
        }
        const btVector3 origin(0, 0, 0);
        triangleBounds.assign(rayOrder.size(), btDbvtVolume::FromMM(origin, origin));
        const auto group = [&](std::vector<TriangleRun>& groups, size_t parts, size_t size) {
            for (size_t first = 0; first < parts; first += size) {
                groups.push_back({triangleBounds[0], triangleBounds[0], first, std::min(first + size, parts)});
            }
        };
        group(rayRuns, rayOrder.size(), kRayRunTriangles);
        group(rayBlocks, rayRuns.size(), kRayGroupSize);
        group(rayStretches, rayBlocks.size(), kRayGroupSize);
        Surround(rayRuns, &TriangleRun::inMesh,
                 [&](size_t i) { return btDbvtVolume::FromPoints(rayCorners[i].data(), 3); });
        Surround(rayBlocks, &TriangleRun::inMesh, [&](size_t i) { return rayRuns[i].inMesh; });
        Surround(rayStretches, &TriangleRun::inMesh, [&](size_t i) { return rayBlocks[i].inMesh; });
    } else if (const auto* sphere = std::get_if<SphereShape>(&form)) {
        shape = std::make_unique<btSphereShape>(sphere->radius * std::max({stretch.x, stretch.y, stretch.z}));
    } else if (const auto* capsule = std::get_if<CapsuleShape>(&form)) {
        const float radius = capsule->radius * std::max(stretch.x, stretch.z);
        shape = std::make_unique<btCapsuleShape>(radius, std::max(0.f, capsule->height * stretch.y - 2 * radius));
    } else {
        const Vec3 size = IsRail() ? std::get<RailShape>(form).size : std::get<BoxShape>(form).size;
        shape = std::make_unique<btBoxShape>(ToBullet(size * stretch / 2.f));
    }
    halfExtents = FromBullet(BoundsOf(*shape, btTransform::getIdentity()).Extents());
}

bool ColliderProxy::IsRail() const {
    return std::holds_alternative<RailShape>(collider.Settings().shape);
}

bool ColliderProxy::IsFixed() const {
    return IsRail() || std::holds_alternative<MeshShape>(collider.Settings().shape);
}

bool ColliderProxy::IsDynamic() const {
    return body && body->IsDynamic();
}

btCollisionObject& ColliderProxy::SolverObject() {
    return body ? body->object : unmoved;
}

bool ColliderProxy::Overlaps(const btConvexShape& other, const btTransform& otherPose) const {
    if (!triangles) return ConvexOverlap(static_cast<const btConvexShape&>(*shape), pose, other, otherPose);
    TriangleOverlap overlap(other, pose.inverseTimes(otherPose));
    const btDbvtVolume near = BoundsOf(other, overlap.pose);
    static_cast<const btConcaveShape&>(*shape).processAllTriangles(&overlap, near.Mins(), near.Maxs());
    return overlap.found;
}

Vec3 ColliderProxy::ClosestPoint(Vec3 point) const {
    if (triangles) return glm::clamp(point, FromBullet(bounds.Mins()), FromBullet(bounds.Maxs()));
    const btSphereShape dot(0);
    btGjkEpaSolver2::sResults result;
    const bool outside = btGjkEpaSolver2::Distance(static_cast<const btConvexShape*>(shape.get()), pose, &dot,
                                                   ToBullet(point, kNoRotation), btVector3(1, 0, 0), result);
    if (!outside || result.distance <= shape->getMargin()) return point;
    return glm::mix(FromBullet(result.witnesses[0]), point, shape->getMargin() / result.distance);
}

} // namespace ribbon
