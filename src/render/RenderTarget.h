#pragma once

#include "engine/graphics/Texture.h"
#include "render/GlObject.h"

namespace ribbon::render {

/// A picture to draw into, with its depth buffer. Its colours are premultiplied by alpha.
class RenderTarget {
public:
    enum class Depth { Buffer, None };

    /// With more than one sample a pixel it has no texture, and is read by resolving it into a plain one. One that
    /// only keeps a picture needs no depth buffer.
    RenderTarget(int width, int height, int samples = 1, Depth depth = Depth::Buffer);

    int Width() const { return width; }
    int Height() const { return height; }
    /// Bottom row first, as OpenGL has it.
    unsigned TextureId() const { return color.Id(); }

    void Bind() const;
    /// Averages the samples into a target of the same size, and leaves that one bound.
    void ResolveInto(const RenderTarget& other) const;
    /// Copies as much as it holds of the bound framebuffer, from (x, y) on, and leaves that one bound.
    void CopyFromBound(int x, int y) const;
    /// Copies all that it holds into the bound framebuffer at (x, y), and leaves that one bound.
    void CopyToBound(int x, int y) const;
    /// The pixels as they are stored, top row first.
    Texture Read() const;

private:
    int width;
    int height;
    GlObject framebuffer{GlObject::Kind::Framebuffer};
    GlObject color;
    GlObject depth; ///< none when it has no depth buffer
};

/// Remembers the bound framebuffer, and binds it again at the end of the scope.
class FramebufferScope {
public:
    FramebufferScope();
    FramebufferScope(const FramebufferScope&) = delete;
    FramebufferScope& operator=(const FramebufferScope&) = delete;
    ~FramebufferScope();

    unsigned Outer() const { return static_cast<unsigned>(outer); }

private:
    int outer = 0;
};

} // namespace ribbon::render
