/*
 * Judges the OpenGL context by the strings it reports, so one must be current on the calling
 * thread.
 */
#include "render/Driver.h"

#include <GLES3/gl3.h>

#include <string_view>

namespace ribbon::render::Driver {
namespace {

std::string_view Text(const GLubyte* text) {
    // OpenGL returns null on an error, and a string_view must not be built from a null pointer.
    // Empty text matches none of the names sought below.
    return text ? reinterpret_cast<const char*>(text) : "";
}

} // namespace

bool IsSoftware() {
    const std::string_view name = Text(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

bool HasAnisotropicFiltering() {
    // Software rendering offers it too, but takes seconds over a frame.
    if (IsSoftware()) return false;
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        if (Text(glGetStringi(GL_EXTENSIONS, i)) == "GL_EXT_texture_filter_anisotropic") return true;
    }
    return false;
}

} // namespace ribbon::render::Driver
