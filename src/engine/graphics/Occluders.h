#pragma once

#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace ribbon {

/// Solids that lie wholly inside what a renderer draws opaquely, such as the block of a tower: whatever stands behind
/// one of them, seen from anywhere, is hidden. Far scenery behind the buildings and hills beside the road is most of
/// what a frame would otherwise set up and shade for nothing. Each solid is convex and given by its corners.
struct Occluders {
    std::vector<Vec3> corners;  ///< in the space of the node that draws them
    std::vector<uint32_t> ends; ///< one past each solid's last corner

    bool IsEmpty() const { return ends.empty(); }

    void Add(std::span<const Vec3> solid, const Mat4& placement) {
        for (const Vec3 corner : solid) corners.push_back(TransformPoint(placement, corner));
        ends.push_back(uint32_t(corners.size()));
    }

    /// Adds all of another's, placed.
    void Add(const Occluders& other, const Mat4& placement) {
        uint32_t begin = 0;
        for (const uint32_t end : other.ends) {
            Add(std::span(other.corners).subspan(begin, end - begin), placement);
            begin = end;
        }
    }
};

} // namespace ribbon
