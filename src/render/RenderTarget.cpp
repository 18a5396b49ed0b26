/*
 * Creates offscreen framebuffers and moves their pixels to other framebuffers or into memory. The
 * color is a texture for a single sample and a renderbuffer for several, which have to go through
 * ResolveInto before they can be sampled or read. Methods that must not disturb the caller's
 * binding hold a FramebufferScope, which restores it even when an exception is thrown.
 */
#include "render/RenderTarget.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <cstddef>
#include <stdexcept>

namespace ribbon::render {

RenderTarget::RenderTarget(int width, int height, int samples, Depth depthBuffer) : width(width), height(height) {
    const FramebufferScope scope;
    Bind();
    const auto attachBuffer = [&](const GlObject& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
        // Zero samples means plain storage. Color and depth both go by `samples`, as a framebuffer
        // whose attachments differ in it is incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    };
    if (depthBuffer == Depth::Buffer) {
        depth = GlObject(GlObject::Kind::Renderbuffer);
        attachBuffer(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }

    if (samples > 1) {
        color = GlObject(GlObject::Kind::Renderbuffer);
        attachBuffer(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        color = GlObject(GlObject::Kind::Texture);
        glBindTexture(GL_TEXTURE_2D, color.Id());
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
            glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
        }
        // A look-up past the border repeats the edge pixel instead of wrapping to the opposite
        // side.
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
            glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
        }
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Id(), 0);
    }
    // Storage that the driver refused, as for a width of 0, shows up here.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("OpenGL cannot draw a picture of {}x{}", width, height));
    }
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
}

void RenderTarget::ResolveInto(const RenderTarget& other) const {
    other.Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
    // A resolve needs the same rectangle on both sides. Blits are clipped by the scissor test, so
    // it should be off.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    other.Bind();
}

void RenderTarget::CopyFromBound(int x, int y) const {
    const FramebufferScope scope;
    // The source is what was bound for drawing, whatever was bound for reading. With a 100x50
    // target, (10, 20) copies up to (110, 70); an offset like this needs single samples on both
    // sides.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scope.Outer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer.Id());
    glBlitFramebuffer(x, y, x + width, y + height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::CopyToBound(int x, int y) const {
    const FramebufferScope scope;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scope.Outer());
    glBlitFramebuffer(0, 0, width, height, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Texture RenderTarget::Read() const {
    const FramebufferScope scope;
    Bind();
    const ptrdiff_t stride = ptrdiff_t{width} * 4;
    Texture picture{width, height, std::vector<uint8_t>(stride * height), false};
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    const auto row = [&](int y) { return picture.pixels.begin() + y * stride; };
    // Turns OpenGL's bottom-up rows over: of 5 rows, 0 swaps with 4 and 1 with 3, and 2 stays.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    return picture;
}

FramebufferScope::FramebufferScope() {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &outer);
}

// Binds both reading and drawing, so a separate read binding from before the scope is not
// restored.
FramebufferScope::~FramebufferScope() {
    glBindFramebuffer(GL_FRAMEBUFFER, outer);
}

} // namespace ribbon::render
