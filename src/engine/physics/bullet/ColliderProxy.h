#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/physics/bullet/Conversion.h"

namespace ribbon {

class Collider;
struct BodyProxy;

/// A run of a long mesh's triangles, for rays. Bullet's tree over a whole stretch of road is walked far deeper by each
/// short cast of a wheel than the few triangles round it need; the runs along the road, and the boxes of their
/// triangles, pass by nearly all of them at once.
///
/// The runs lie in blocks, and the blocks in stretches, whose boxes pass by whole stretches of road before a block's or
/// a run's box is looked at.
///
/// Contacts and overlaps with a long mesh pass by its runs alike, in the mesh's own frame.
struct TriangleRun {
    btDbvtVolume bounds; ///< at the collider's pose
    btDbvtVolume inMesh; ///< exactly round its triangles, in the mesh's frame
    size_t first = 0;    ///< in `rayOrder`; for a block in `rayRuns`, for a stretch in `rayBlocks`
    size_t end = 0;
};

/// What the simulation knows of a collider: its shape, and the pose that its node had when last looked at.
struct ColliderProxy {
    explicit ColliderProxy(Collider& collider) : collider(collider) {}

    /// Finds the body that it belongs to.
    void Attach();
    /// Takes over the node's pose and scale.
    void Follow();

    bool IsRail() const;
    bool IsFixed() const;
    bool IsDynamic() const;
    /// What stands for it before the solver: its body, or an object that nothing moves.
    btCollisionObject& SolverObject();

    bool Overlaps(const btConvexShape& other, const btTransform& otherPose) const;
    Vec3 ClosestPoint(Vec3 point) const;

    Collider& collider;
    BodyProxy* body = nullptr;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btCollisionShape> shape;
    std::vector<TriangleRun> rayRuns;      ///< of a long mesh, along `rayOrder`
    std::vector<TriangleRun> rayBlocks;    ///< of those runs, in their order
    std::vector<TriangleRun> rayStretches; ///< of those blocks, in their order
    /// The triangles of a long mesh in the order in which Bullet's tree gives them, which settles which of two equally
    /// near ones a ray meets, and the box of each at the collider's pose.
    std::vector<int> rayOrder;
    /// The corners of each triangle along `rayOrder`, in the mesh's frame as Bullet reads them, side by side.
    std::vector<std::array<btVector3, 3>> rayCorners;
    std::vector<btDbvtVolume> triangleBounds;
    btTransform pose;
    btDbvtVolume bounds;
    Vec3 halfExtents{0}; ///< metres

    uint64_t id = 0; ///< rises with every collider that is switched on, and orders whatever concerns several of them
    btDbvt* tree = nullptr; ///< that of the layer which its node had when it was switched on
    btDbvtNode* leaf = nullptr;

private:
    void BuildShape();
    void PlaceRuns();

    btCollisionObject unmoved;
    uint32_t poseRevision = 0;
    Vec3 scale{0};
};

/// Calls `visit` with the place along `rayOrder` of each triangle of a long mesh in a run, block and stretch whose
/// boxes (their `member`) all meet `near`, in the order of the mesh's tree.
template <typename Visit>
void ForEachTriangleNear(const ColliderProxy& proxy, btDbvtVolume TriangleRun::*member, const btDbvtVolume& near,
                         const Visit& visit) {
    for (const TriangleRun& stretch : proxy.rayStretches) {
        if (!Intersect(stretch.*member, near)) continue;
        for (size_t b = stretch.first; b < stretch.end; ++b) {
            const TriangleRun& block = proxy.rayBlocks[b];
            if (!Intersect(block.*member, near)) continue;
            for (size_t r = block.first; r < block.end; ++r) {
                const TriangleRun& run = proxy.rayRuns[r];
                if (!Intersect(run.*member, near)) continue;
                for (size_t i = run.first; i < run.end; ++i) visit(i);
            }
        }
    }
}

/// For the solver's objects, which must have a shape although contacts are made from the colliders' own.
btCollisionShape& PlaceholderShape();

} // namespace ribbon
