/*
 * Uploads a texture with its full chain of smaller copies, then switches its filtering as drawing
 * asks. The constructor sets the fast filters, which matches the initial filteredFinely, and Bind
 * changes parameters only when the wanted filtering differs from that flag. Both need the context
 * current and leave the texture bound to the active unit.
 */
#include "render/GpuTexture.h"

#include <GLES3/gl3.h>
// The extensions need the types of the header above.
#include <GLES2/gl2ext.h>

#include "render/Driver.h"
#include "render/MipLevels.h"

namespace ribbon::render {
namespace {

constexpr float kAnisotropy = 8;

GLint FastFilter(bool smooth) {
    return smooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
}

} // namespace

GpuTexture::GpuTexture(const Texture& texture) : smooth(texture.smooth) {
    static uint64_t made = 0;
    serial = ++made;
    glBindTexture(GL_TEXTURE_2D, object.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.pixels.data());
    // The smaller copies are made here rather than by the driver, which is far slower at it in software.
    std::vector<uint8_t> level;
    const std::vector<uint8_t>* above = &texture.pixels;
    // A mipmapped texture is complete only when its levels run down to one by one: 8 by 2 gives 4
    // by 1, 2 by 1 and 1 by 1 at levels 1 to 3.
    for (int width = texture.width, height = texture.height, index = 1; width > 1 || height > 1; ++index) {
        // From the second round on, above points to level itself, which is read to the end before
        // the assignment replaces it.
        level = HalveTexels(*above, width, height);
        above = &level;
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    }
    const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, FastFilter(smooth));
}

void GpuTexture::Bind(bool fineFiltering) {
    glBindTexture(GL_TEXTURE_2D, object.Id());
    if (std::exchange(filteredFinely, fineFiltering) == fineFiltering) return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, fineFiltering ? GL_LINEAR_MIPMAP_LINEAR : FastFilter(smooth));
    if (Driver::HasAnisotropicFiltering()) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, fineFiltering ? kAnisotropy : 1);
    }
}

} // namespace ribbon::render
