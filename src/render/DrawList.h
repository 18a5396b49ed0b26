#pragma once

#include <vector>

#include "engine/graphics/MeshRenderer.h"
#include "render/MeshCache.h"
#include "render/View.h"

namespace ribbon {
class ParticleEffect;
}

namespace ribbon::render {

/// One surface, or some of its ranges, placed in the world.
struct DrawItem {
    const GpuMesh* mesh;
    const Material* material;
    Mat4 model;
    Color tint;
    float distance = 0; ///< from the eye, metres
    float farthest = 0; ///< that any of it may lie from the eye, metres
    float nearest = 0;  ///< that any of it lies from the eye, metres; 0 round the eye
    Bounds bounds;      ///< of what it draws, in the space of `model`
    uint32_t first = 0; ///< of the mesh's indices that it draws
    uint32_t count = 0; ///< indices
};

struct PlacedEffect {
    const ParticleEffect* effect;
    Mat4 pose;
    float distance; ///< from the eye, metres
};

/// All that one view sees of its stage, in the order in which it is drawn.
class DrawList {
public:
    DrawList(const View& view, MeshCache& meshes);

    std::vector<DrawItem> opaque;      ///< nearest first, so that what is hidden is never shaded
    std::vector<DrawItem> blended;     ///< decals, then the rest from far to near
    std::vector<PlacedEffect> effects; ///< from far to near

private:
    struct PlacedOccluders {
        const Occluders* occluders;
        Mat4 model;
    };

    /// What becomes of a surface, or a range of it, in view.
    enum class Fate { Drawn, Unseen, OutOfReach };

    void Visit(const Node& node, const Mat4& model);
    /// Leaves out what the solids of what is drawn hide.
    void Cull();
    /// Draws the ranges of a mesh that are left and follow each other with one call, so that cutting a batch into
    /// ranges costs no more calls where all of it is drawn.
    static void Join(std::vector<DrawItem>& items, bool nearestFirst);
    void Add(const MeshRenderer& renderer, Mat4 model);
    Fate Add(const MeshRenderer& renderer, const Surface& surface, const Mat4& model, const GpuMesh& mesh,
             const MeshRange& range);
    void Add(const ParticleEffect& effect, const Mat4& pose);

    const View& view;
    MeshCache& meshes;
    std::vector<PlacedOccluders> occluders;
};

} // namespace ribbon::render
