/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's, component by
 * component with no change of axes or scale, and boxes a posed shape for the tree.
 */
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/math/Math.h"

// Between our vectors and Bullet's. Nothing outside engine/physics includes a header of this folder.
namespace ribbon {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

// Quat takes w first and btQuaternion takes it last: no rotation is (1, 0, 0, 0) here and (0, 0,
// 0, 1) there.
inline Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

inline btDbvtVolume BoundsOf(const btCollisionShape& shape, const btTransform& pose) {
    btVector3 min;
    btVector3 max;
    shape.getAabb(pose, min, max);
    return btDbvtVolume::FromMM(min, max);
}

} // namespace ribbon
