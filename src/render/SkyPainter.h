#pragma once

#include <optional>

#include "render/GpuMesh.h"
#include "render/Program.h"
#include "render/SkyShapes.h"
#include "render/View.h"

namespace ribbon::render {

/// Draws the sky into every pixel that nothing solid has taken.
class SkyPainter {
public:
    void Draw(const View& view);

private:
    Program program{"shapes", {"SKY"}};
    std::optional<Environment> built; ///< what the meshes show
    GpuMesh dome;
    GpuMesh ornaments;
    std::vector<SkyOrnaments::Piece> pieces;
};

} // namespace ribbon::render
