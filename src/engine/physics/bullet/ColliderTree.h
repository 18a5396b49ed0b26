#pragma once

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/ColliderProxy.h"

namespace ribbon {

/// Finds colliders by place. A track has thousands that never move, and a step must cost nothing for those that are
/// far from every body.
class ColliderTree {
public:
    /// The collider joins at the next question, so that its node can still be posed and given a body until then.
    void Add(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);

    /// Catches up with the nodes that have moved.
    void Refresh();
    void Refresh(const BodyProxy& body);
    void Refresh(ColliderProxy& proxy);
    /// The layers that hold a trigger, or have held one: what a solid's search for triggers need walk.
    LayerMask TriggerLayers() const { return triggerLayers; }
    /// All that are not rails or triangles, by id.
    const std::vector<ColliderProxy*>& Movable() const { return movable; }

    /// Those whose bounds meet a volume, by id. The list is good until the next call.
    const std::vector<ColliderProxy*>& Near(const btDbvtVolume& volume, LayerMask layers);
    std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers);

private:
    /// One tree for each layer in use, so that a ray for the road never walks past the rails.
    struct Layer {
        int index;
        btDbvt tree;
    };

    void PlaceNewcomers();
    btDbvt& TreeOf(int layer);

    std::vector<std::unique_ptr<Layer>> layers;
    std::vector<ColliderProxy*> newcomers;
    std::vector<ColliderProxy*> movable;
    std::vector<ColliderProxy*> near;
    std::vector<const btDbvtNode*> stack;
    LayerMask triggerLayers = 0;
    uint64_t lastId = 0;
};

} // namespace ribbon
