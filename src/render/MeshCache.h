#pragma once

#include "render/GpuCache.h"
#include "render/GpuMesh.h"

namespace ribbon::render {

/// The graphics card's copies of meshes. A mesh that is only drawn (`Mesh::drawnOnly`) lets its triangles go from
/// main memory once its copy is made; before the copies go while such a mesh still has an owner, as when the context
/// is lost, they are handed back to it, so that whatever draws it next can make its copy again.
class MeshCache {
public:
    MeshCache() = default;
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;
    /// Needs the context current.
    ~MeshCache();

    const GpuMesh& Get(const std::shared_ptr<const Mesh>& mesh);
    /// Call this before a frame's first `Get`.
    void ReleaseOrphans();
    int Size() const { return copies.Size(); }

private:
    GpuCache<Mesh, GpuMesh> copies;
    bool letGo = false; ///< some mesh's triangles, since the last frame
};

} // namespace ribbon::render
