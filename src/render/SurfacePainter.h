#pragma once

#include <map>
#include <span>

#include "render/DrawList.h"
#include "render/GpuTexture.h"
#include "render/Program.h"

namespace ribbon::render {

/// How far a material's scrolling has moved its texture at a time of the game, in texture widths.
Vec2 TextureOffset(const Material& material, double time);

/// Draws surfaces in their materials. Each kind of material gets a program that does no more than it needs, because
/// in software rendering every instruction of a fragment shader shows in the frame time.
class SurfacePainter {
public:
    explicit SurfacePainter(TextureCache& textures) : textures(textures) {}

    void Draw(std::span<const DrawItem> items, const View& view, bool fineFiltering);

private:
    const Program& ProgramFor(const Material& material, bool blended, bool fogged);

    TextureCache& textures;
    std::map<unsigned, Program> programs; ///< by the set of their switches
};

} // namespace ribbon::render
