#pragma once

#include "engine/spline/Spline.h"

namespace ribbon {

/// A frame of unit scale: at a place, looking along a forward direction with an up direction made square to it. Local
/// coordinates are x across the road, y along its normal and z along it.
struct RoadFrame {
    Vec3 origin{0};
    Quat rotation = kNoRotation;

    static RoadFrame Of(Vec3 position, Vec3 forward, Vec3 up) { return {position, LookRotation(forward, up)}; }
    static RoadFrame Of(const SplineSample& sample) { return Of(sample.position, sample.forward, sample.up); }

    Vec3 Up() const { return rotation * kUp; }
    Vec3 Forward() const { return rotation * kForward; }

    Vec3 PointToWorld(Vec3 local) const { return origin + rotation * local; }
    Vec3 PointToLocal(Vec3 world) const { return glm::conjugate(rotation) * (world - origin); }
    Vec3 DirectionToWorld(Vec3 local) const { return rotation * local; }
    Vec3 DirectionToLocal(Vec3 world) const { return glm::conjugate(rotation) * world; }
    Quat RotationToLocal(Quat world) const { return glm::conjugate(rotation) * world; }
    Quat RotationToWorld(Quat local) const { return rotation * local; }
};

/// The part of a local vector that lies in the road's plane.
inline Vec3 Flat(Vec3 local) {
    return {local.x, 0, local.z};
}

} // namespace ribbon
