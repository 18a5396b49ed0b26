#pragma once

#include "engine/graphics/Camera.h"
#include "render/GpuMesh.h"
#include "render/Program.h"
#include "render/RenderTarget.h"

namespace ribbon::render {

/// Streaks the edges of a drawn frame toward where the road vanishes, as hard and as far in as the camera's blur
/// asks. An upright oval round the camera's focus, which the game keeps on the car, stays sharp.
class PostPass {
public:
    PostPass();

    /// Copies the frame into the viewport: the middle at one look-up a pixel, the edges streaked when they blur.
    void Draw(const RenderTarget& frame, const Camera& camera) const;
    /// Streaks only the edges of the picture in the viewport, of which `copy` holds the same. The middle is left
    /// alone and costs nothing.
    void DrawEdges(const RenderTarget& copy, const Camera& camera) const;

private:
    static void Use(const RenderTarget& frame);
    static void Draw(const Program& program, const GpuMesh& mesh, const Camera& camera);

    Program copy{"post"};
    Program streak{"post", {"STREAK"}};
    GpuMesh middle;
    GpuMesh edges;
};

} // namespace ribbon::render
