#pragma once

#include "engine/math/Math.h"

namespace ribbon {

class Collider;

/// Two solid colliders touching, as one of them sees it.
struct Collision {
    Collider& own;
    Collider& other;
    Vec3 point;  ///< the middle of the points of contact
    Vec3 normal; ///< the way in which `own` is pushed
};

/// A second base for a component that wants to know what it touches. It hears of the colliders on its own node and,
/// beside a rigid body, of all that body's solid colliders. The calls come at the end of each fixed step, and may
/// switch off, move or destroy anything.
///
/// A trigger meets any collider, provided that one of the two belongs to a rigid body; both sides are told. Two solids
/// meet when one of them belongs to a dynamic body. There is no exit for a collider that was switched off.
class ContactListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

protected:
    ~ContactListener() = default;
};

} // namespace ribbon
