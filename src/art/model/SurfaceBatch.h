#pragma once

#include <deque>

#include "art/MeshBuilder.h"
#include "engine/graphics/MeshRenderer.h"

namespace ribbon::art {

/// Gathers many shapes into one mesh for each material, since the number of meshes drawn costs more than their size.
class SurfaceBatch {
public:
    MeshBuilder& For(const std::shared_ptr<const Material>& material);
    void Add(std::span<const Surface> surfaces, const Mat4& placement, Color tint = {});

    /// Hands the surfaces over, in the order in which their materials came. Meshes that are `drawnOnly` leave main
    /// memory once they are drawn.
    std::vector<Surface> Take(bool drawnOnly = false);

private:
    std::deque<std::pair<std::shared_ptr<const Material>, MeshBuilder>> builders;
};

} // namespace ribbon::art
