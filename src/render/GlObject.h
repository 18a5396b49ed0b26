#pragma once

#include <utility>

namespace ribbon::render {

/// Owns one OpenGL name. The context that made it must be current when it goes.
class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    GlObject() = default;
    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept : kind(other.kind), id(std::exchange(other.id, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(kind, other.kind);
        std::swap(id, other.id);
        return *this;
    }
    ~GlObject();

    unsigned Id() const { return id; }

private:
    Kind kind = Kind::Buffer;
    unsigned id = 0;
};

} // namespace ribbon::render
