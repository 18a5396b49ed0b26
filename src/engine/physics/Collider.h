#pragma once

#include "engine/math/Bounds.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Node.h"

namespace ribbon {

class RigidBody;
struct ColliderProxy;

struct ColliderSettings {
    Shape shape;
    Vec3 center{0};               ///< metres, in the node's frame
    Quat rotation = kNoRotation;  ///< in the node's frame
    bool isTrigger = false;       ///< reports what enters it and stops nothing
    LayerMask meets = kAllLayers; ///< the layers that it can touch; casts find it regardless
};

/// Gives a node a form that bodies and casts can meet. It belongs to the nearest rigid body on or above its node, if
/// there is one, and follows the node's pose and scale. Its tag and layer are the node's. Switching it off and on
/// again is cheap.
///
///     node.Add<Collider>(ColliderSettings{.shape = BoxShape{{4, 2, 1}}, .center = {0, 1, 0}, .isTrigger = true});
class Collider : public Component {
public:
    Collider(Node& node, ColliderSettings settings);
    ~Collider() override;

    const ColliderSettings& Settings() const { return settings; }
    bool IsTrigger() const { return settings.isTrigger; }
    const std::string& Tag() const { return GetNode().tag; }
    bool IsOn(LayerMask layers) const { return layers & MaskOf(GetNode().layer); }
    RigidBody* Body() const;

    void SetShape(Shape shape, Vec3 center);

    /// The pose of the shape in the world.
    Vec3 Center() const { return TransformPoint(GetNode().WorldMatrix(), settings.center); }
    Quat Rotation() const { return GetNode().Rotation() * settings.rotation; }
    /// Half the size in metres of the box that holds the shape, along the axes of `Rotation`.
    Vec3 HalfExtents() const;
    /// Metres from the middle of its box to its edge along a direction of unit length.
    float ReachAlong(Vec3 direction) const;
    /// The point of the shape that is nearest to `point`; for triangles, the nearest of their bounds.
    Vec3 ClosestPoint(Vec3 point) const;

private:
    friend class RigidBody;

    void OnEnable() override;
    void OnDisable() override;

    ColliderSettings settings;
    std::unique_ptr<ColliderProxy> proxy;
    // The body as last found, and when: a node may hold hundreds of colliders, as the rails do, and every touch asks.
    mutable RigidBody* body = nullptr;
    mutable uint64_t bodyRevision = ~uint64_t(0);
};

} // namespace ribbon
