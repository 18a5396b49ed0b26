#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Occluders.h"
#include "engine/scene/Component.h"

namespace ribbon {

/// A mesh with the material it is drawn in.
struct Surface {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Material> material;
    /// Drawn in place of the mesh where that would span fewer than `coarseBelow` pixels of the picture, which is
    /// where its finer detail could no longer be told apart. The two should share their bounds.
    std::shared_ptr<const Mesh> coarse;
    float coarseBelow = 0; ///< pixels across
    /// Coarser still, in place of either where it would span fewer than `coarsestBelow` pixels.
    std::shared_ptr<const Mesh> coarsest;
    float coarsestBelow = 0; ///< pixels across
};

/// Draws surfaces at its node.
class MeshRenderer : public Component {
public:
    explicit MeshRenderer(Node& node, std::vector<Surface> surfaces = {})
        : Component(node), surfaces(std::move(surfaces)) {}

    std::vector<Surface> surfaces;
    Color tint;                     ///< multiplies every surface's colour, for fades and flashes
    float drawDistance = kInfinity; ///< metres from the camera beyond which it is left out
    float drawFrom = 0; ///< metres from the camera within which it is left out: for a coarse stand-in of what is near
    bool facesCamera = false; ///< takes the camera's rotation in place of its node's, for halos and tags
    std::shared_ptr<const Occluders> occluders; ///< hide what is behind them wherever the surfaces are drawn
};

} // namespace ribbon
