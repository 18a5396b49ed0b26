#include "render/PostPass.h"

#include <GLES3/gl3.h>

#include "render/Sheet.h"

namespace ribbon::render {
namespace {

constexpr int kSides = 24;

// The z of a corner tells the shader which ring it is on: the rim of the sharp oval (0), or beyond the picture (1).
Mesh Oval(bool surroundings) {
    Mesh mesh;
    AddSheet(mesh, kSides, 1, [&](int side, int ring) {
        return Vertex{.position = ring == 0 || surroundings ? Vec3(OnCircle(side, kSides), ring) : Vec3(0)};
    });
    return mesh;
}

} // namespace

PostPass::PostPass() : middle(Oval(false)), edges(Oval(true)) {}

void PostPass::Draw(const RenderTarget& frame, const Camera& camera) const {
    for (const GLenum capability : {GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE}) glDisable(capability);
    glBindTexture(GL_TEXTURE_2D, frame.TextureId());
    const auto draw = [&](const Program& program, const GpuMesh& mesh) {
        program.Use();
        program.Set("blur", Vec2(Clamp01(camera.blurStrength), Clamp01(camera.blurWidth)));
        mesh.Draw();
    };
    draw(copy, middle);
    draw(camera.blurStrength > 0 ? streak : copy, edges);
}

} // namespace ribbon::render
