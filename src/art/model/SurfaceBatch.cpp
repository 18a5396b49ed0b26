/*
 * Collects shapes in one builder for each pair of material and range, then joins the ranges of
 * each material into a single mesh. Callers fill the builders directly or append finished
 * surfaces; taking the result empties the batch for reuse.
 */
#include "art/model/SurfaceBatch.h"

namespace ribbon::art {
namespace {

/// One mesh of the ranges' triangles, each range's after the one before, listed where there are several.
Mesh Joined(std::map<int, MeshBuilder>& builders) {
    std::vector<MeshBuilder*> parts;
    size_t vertices = 0;
    size_t indices = 0;
    for (auto& [range, builder] : builders) {
        if (builder.IsEmpty()) continue;
        parts.push_back(&builder);
        vertices += builder.Edit().vertices.size();
        indices += builder.Edit().indices.size();
    }
    // A lone range is handed over whole, without a copy and without an entry in the mesh's ranges.
    if (parts.size() <= 1) return parts.empty() ? Mesh() : parts.front()->Take();

    // Copied once, into room of just the size that they need, as taking each would copy it first.
    Mesh joined;
    joined.vertices.reserve(vertices);
    joined.indices.reserve(indices);
    for (MeshBuilder* builder : parts) {
        Mesh& part = builder->Edit();
        const auto base = uint32_t(joined.vertices.size());
        MeshRange& range = joined.ranges.emplace_back(
            MeshRange{.first = uint32_t(joined.indices.size()), .count = uint32_t(part.indices.size())});
        for (const Vertex& vertex : part.vertices) range.bounds.Include(vertex.position);
        joined.vertices.insert(joined.vertices.end(), part.vertices.begin(), part.vertices.end());
        // Indices counted from the part's own start: after a first part of 10 vertices, index 3 of
        // the second becomes 13.
        for (const uint32_t index : part.indices) joined.indices.push_back(base + index);
        // Frees each part once copied, so that not all of them stay in memory beside the joined
        // mesh.
        part = {};
    }
    return joined;
}

} // namespace

// Materials are matched by pointer, so equal ones held separately get separate meshes. The
// returned reference outlasts later additions, as neither the deque nor the map moves its
// elements, but ends with Take.
MeshBuilder& SurfaceBatch::For(const std::shared_ptr<const Material>& material, int range) {
    for (Ranges& own : materials) {
        if (own.material == material) return own.builders[range];
    }
    return materials.emplace_back(Ranges{material, {}}).builders[range];
}

void SurfaceBatch::Add(std::span<const Surface> surfaces, const Mat4& placement, Color tint, int range) {
    for (const Surface& surface : surfaces) {
        // The builder is shared with later callers, so its placement is set back to the identity
        // afterwards.
        For(surface.material, range).At(placement).Append(*surface.mesh, tint).At(Mat4(1));
    }
}

std::vector<Surface> SurfaceBatch::Take(bool drawnOnly) {
    std::vector<Surface> surfaces;
    for (Ranges& own : materials) {
        Mesh mesh = Joined(own.builders);
        if (mesh.indices.empty()) continue;
        auto shared = std::make_shared<Mesh>(std::move(mesh));
        shared->drawnOnly = drawnOnly;
        surfaces.push_back({std::move(shared), own.material});
    }
    materials.clear();
    return surfaces;
}

} // namespace ribbon::art
