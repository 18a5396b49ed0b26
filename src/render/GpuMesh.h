#pragma once

#include "engine/graphics/Mesh.h"
#include "render/GlObject.h"

namespace ribbon::render {

/// A mesh as the graphics card holds it. Only its `Draw` leaves its vertex array bound: an upload, which may come at
/// any time, leaves none.
class GpuMesh {
public:
    explicit GpuMesh(const Mesh& mesh = {});

    /// Takes other triangles, for what is built anew every frame.
    void Replace(const Mesh& mesh);
    void Draw() const;
    /// Only some of its triangles: `count` corners from the `first`.
    void Draw(int first, int count) const;
    /// Reads the triangles back into a mesh, as they were uploaded; false if the card cannot give them.
    bool GiveBack(Mesh& mesh) const;

    const Bounds& GetBounds() const { return bounds; }
    /// Different for every upload of any mesh, so that it tells what is drawn apart where an address would not.
    uint64_t Serial() const { return serial; }
    int TriangleCount() const { return indexCount / 3; }

private:
    GlObject layout{GlObject::Kind::VertexArray};
    GlObject vertices{GlObject::Kind::Buffer};
    GlObject indices{GlObject::Kind::Buffer};
    int vertexCount = 0;
    int indexCount = 0;
    unsigned indexType = 0; ///< the narrowest that can number its corners
    uint64_t serial = 0;
    Bounds bounds;
};

} // namespace ribbon::render
