#pragma once

#include <vector>

#include "engine/graphics/MeshRenderer.h"
#include "render/MeshCache.h"
#include "render/View.h"

namespace ribbon {
class ParticleEffect;
}

namespace ribbon::render {

/// One surface, placed in the world.
struct DrawItem {
    const GpuMesh* mesh;
    const Material* material;
    Mat4 model;
    Color tint;
    float distance = 0; ///< from the eye, metres
    float farthest = 0; ///< that any of it may lie from the eye, metres
    float nearest = 0;  ///< that any of it lies from the eye, metres; 0 round the eye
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

    void Visit(const Node& node, const Mat4& model);
    /// Leaves out what the solids of what is drawn hide.
    void Cull();
    void Add(const MeshRenderer& renderer, Mat4 model);
    void Add(const ParticleEffect& effect, const Mat4& pose);

    const View& view;
    MeshCache& meshes;
    std::vector<PlacedOccluders> occluders;
};

} // namespace ribbon::render
