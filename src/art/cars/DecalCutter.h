#pragma once

#include "art/cars/CarPart.h"
#include "art/cars/Hull.h"

namespace ribbon::art {

/// Lays lamps, grilles and vents on the right half of a hull. Each is cut out of the hull's own triangles and raised a
/// hair, so it follows every curve and crease; one that overlaps another lies above it.
class DecalCutter {
public:
    DecalCutter(const Hull& hull, const Panels& skin) : hull(hull), skin(skin) {}

    void Lay(const Decal& decal);
    const Panels& Result() const { return result; }

private:
    struct Patch {
        View view;
        Vec2 min;
        Vec2 max;
        int layer;
    };

    Vec2 Centre(const Decal& decal) const;
    /// The layer on which a new outline lies clear of those before it.
    const Patch& Reserve(View view, const std::vector<Vec2>& outline);
    void Cut(View view, const std::vector<Vec2>& outline, const Coat& coat);

    const Hull& hull;
    const Panels& skin;
    std::vector<Patch> patches;
    Panels result;
};

} // namespace ribbon::art
