#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/LayerMask.h"

namespace ribbon {

class Collider;
class Simulation;

struct RayHit {
    Collider* collider;
    Vec3 point;
    Vec3 normal;    ///< faces the ray
    float distance; ///< metres
};

struct OrientedBox {
    Vec3 center{0};
    Vec3 halfExtents{0.5f}; ///< metres
    Quat rotation = kNoRotation;
};

/// All the running colliders and bodies of the app. The engine steps it after every `FixedUpdate`; the game asks it
/// what lies where. The same calls in the same order give the same motion, bit for bit.
class PhysicsWorld {
public:
    static constexpr float kGravity = 9.81f; ///< metres a second squared, down

    PhysicsWorld();
    ~PhysicsWorld();

    /// Moves the bodies, then tells the contact listeners.
    void Step(float seconds);

    /// The nearest solid along a ray. `direction` has length 1.
    std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers = kAllLayers);

    /// Every collider, triggers too, that a box touches while it slides `distance` metres along its own z, from the
    /// oldest to the newest. The list is good until the next box cast.
    const std::vector<Collider*>& BoxCast(OrientedBox box, float distance, LayerMask layers = kAllLayers);

private:
    friend class Simulation;

    std::unique_ptr<Simulation> simulation;
    std::vector<Collider*> found;
};

PhysicsWorld& Physics();

} // namespace ribbon
