#pragma once

#include "engine/graphics/Camera.h"
#include "render/GpuMesh.h"
#include "render/Program.h"
#include "render/RenderTarget.h"

namespace ribbon::render {

/// Copies a drawn frame into the viewport, streaking its edges toward where the road vanishes. The middle and the
/// bottom centre, where the road and the car are, stay sharp and cost one look-up a pixel.
class PostPass {
public:
    PostPass();

    void Draw(const RenderTarget& frame, const Camera& camera) const;

private:
    Program copy{"post"};
    Program streak{"post", {"STREAK"}};
    GpuMesh middle;
    GpuMesh edges;
};

} // namespace ribbon::render
