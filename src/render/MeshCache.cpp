#include "render/MeshCache.h"

#include <utility>

#include "engine/core/FreedMemory.h"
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
    // A track's scenery is most of what it holds, and it goes all at once in the track's first frame.
    if (std::exchange(letGo, false)) ReturnFreedMemory();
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
