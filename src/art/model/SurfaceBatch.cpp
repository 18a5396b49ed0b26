#include "art/model/SurfaceBatch.h"

namespace ribbon::art {

MeshBuilder& SurfaceBatch::For(const std::shared_ptr<const Material>& material) {
    for (auto& [own, builder] : builders) {
        if (own == material) return builder;
    }
    return builders.emplace_back(material, MeshBuilder()).second;
}

void SurfaceBatch::Add(std::span<const Surface> surfaces, const Mat4& placement, Color tint) {
    for (const Surface& surface : surfaces) For(surface.material).At(placement).Append(*surface.mesh, tint).At(Mat4(1));
}

std::vector<Surface> SurfaceBatch::Take(bool drawnOnly) {
    std::vector<Surface> surfaces;
    for (auto& [material, builder] : builders) {
        if (!builder.IsEmpty()) surfaces.push_back({builder.Share(drawnOnly), material});
    }
    builders.clear();
    return surfaces;
}

} // namespace ribbon::art
