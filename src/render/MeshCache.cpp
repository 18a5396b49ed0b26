#include "render/MeshCache.h"

#include <malloc.h>

#include <utility>

#include "engine/core/Log.h"

namespace ribbon::render {
namespace {

/// What only a drawn-only mesh allows: it was made as a variable and is read by the renderer alone.
Mesh& Refilled(const Mesh& mesh) {
    return const_cast<Mesh&>(mesh); // NOLINT(cppcoreguidelines-pro-type-const-cast)
}

} // namespace

MeshCache::~MeshCache() {
    int lost = 0;
    copies.ForEachKept([&](const Mesh& mesh, const GpuMesh& copy) {
        if (mesh.drawnOnly && mesh.indices.empty() && copy.TriangleCount() > 0 && !copy.GiveBack(Refilled(mesh)))
            ++lost;
    });
    if (lost > 0) Log::Warning("{} meshes that were only drawn could not be read back, and will not be drawn", lost);
}

void MeshCache::ReleaseOrphans() {
    copies.ReleaseOrphans();
#ifdef __GLIBC__
    // The allocator keeps what was freed for what comes next, which after a track's first frame is little.
    if (std::exchange(letGo, false)) malloc_trim(0);
#endif
}

const GpuMesh& MeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    const GpuMesh& copy = copies.Get(mesh);
    if (mesh->drawnOnly && !mesh->indices.empty()) {
        Mesh& gone = Refilled(*mesh);
        // Assigning an empty list would keep the capacity.
        std::vector<Vertex>().swap(gone.vertices);
        std::vector<uint32_t>().swap(gone.indices);
        letGo = true;
    }
    return copy;
}

} // namespace ribbon::render
