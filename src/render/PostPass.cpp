#include "render/PostPass.h"

#include <GLES3/gl3.h>

namespace ribbon::render {
namespace {

constexpr uint32_t kSides = 24;

// The z of a corner tells the shader which ring it is on: the rim of the sharp oval (0), or beyond the picture (1).
Mesh Oval(bool surroundings) {
    Mesh mesh;
    for (uint32_t side = 0; side < kSides; ++side) {
        const float angle = 2 * kPi * static_cast<float>(side) / kSides;
        const Vec2 out(std::cos(angle), std::sin(angle));
        mesh.vertices.push_back({.position = {out, 0}});
        mesh.vertices.push_back({.position = surroundings ? Vec3(out, 1) : Vec3(0)});
        const uint32_t a = side * 2;
        const uint32_t b = (side + 1) % kSides * 2;
        mesh.indices.insert(mesh.indices.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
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
