#pragma once

#include <deque>
#include <map>

#include "art/MeshBuilder.h"
#include "engine/graphics/MeshRenderer.h"

namespace ribbon::art {

/// Gathers many shapes into one mesh for each material, since the number of meshes drawn costs more than their size.
///
/// Shapes may be sorted into numbered ranges, such as the scenery round one place along a road: each mesh then keeps
/// the triangles of every range together, in the order of their numbers, with a box of their own, so that the
/// renderer may leave out what of a long batch is out of view or hidden without drawing more meshes.
class SurfaceBatch {
public:
    MeshBuilder& For(const std::shared_ptr<const Material>& material, int range = 0);
    void Add(std::span<const Surface> surfaces, const Mat4& placement, Color tint = {}, int range = 0);

    /// Hands the surfaces over, in the order in which their materials came. A mesh whose triangles fell in more than
    /// one range lists them. Meshes that are `drawnOnly` leave main memory once they are drawn.
    std::vector<Surface> Take(bool drawnOnly = false);

private:
    struct Ranges {
        std::shared_ptr<const Material> material;
        std::map<int, MeshBuilder> builders; ///< by range
    };

    std::deque<Ranges> materials;
};

} // namespace ribbon::art
