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
    Use(frame);
    Draw(copy, middle, camera);
    Draw(camera.blurStrength > 0 ? streak : copy, edges, camera);
}

void PostPass::DrawEdges(const RenderTarget& copy, const Camera& camera) const {
    Use(copy);
    Draw(streak, edges, camera);
}

void PostPass::Use(const RenderTarget& frame) {
    for (const GLenum capability : {GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE}) glDisable(capability);
    glBindTexture(GL_TEXTURE_2D, frame.TextureId());
}

void PostPass::Draw(const Program& program, const GpuMesh& mesh, const Camera& camera) {
    program.Use();
    program.Set("blur", Vec2(Clamp01(camera.blurStrength), Clamp01(camera.blurWidth)));
    program.Set("focus", glm::clamp(camera.blurFocus, Vec2(-1), Vec2(1)));
    mesh.Draw();
}

} // namespace ribbon::render
