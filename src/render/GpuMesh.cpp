#include "render/GpuMesh.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <glm/gtc/type_precision.hpp>
#include <limits>
#include <optional>

namespace ribbon::render {
namespace {

struct PackedVertex {
    Vec3 position;
    glm::i16vec4 normalAndGlow;
    Vec2 uv;
    glm::u8vec4 color;
};

PackedVertex Pack(const Vertex& vertex) {
    return {vertex.position, glm::clamp(Vec4(vertex.normal, vertex.glow), -1.f, 1.f) * 32767.f, vertex.uv,
            glm::clamp(vertex.color.Rgba(), 0.f, 1.f) * 255.f + 0.5f};
}

/// The inverse of `Pack`, so that packing it again gives the same bytes.
Vertex Unpack(const PackedVertex& packed) {
    // Packing cuts toward zero; a quarter of a step outward makes sure that it lands on the same number again.
    const auto unit = [](int16_t value) {
        return (float(value) + (value > 0 ? 0.25f : value < 0 ? -0.25f : 0.f)) / 32767.f;
    };
    const Vec4 color = Vec4(packed.color) / 255.f;
    return {.position = packed.position,
            .normal = {unit(packed.normalAndGlow.x), unit(packed.normalAndGlow.y), unit(packed.normalAndGlow.z)},
            .uv = packed.uv,
            .color = {color.r, color.g, color.b, color.a},
            .glow = unit(packed.normalAndGlow.w)};
}

/// What a buffer holds, through a binding point that no vertex array or drawing uses.
template <class Item>
std::optional<std::vector<Item>> ReadBuffer(GLuint buffer, int count) {
    glBindBuffer(GL_COPY_READ_BUFFER, buffer);
    const GLsizeiptr bytes = GLsizeiptr(count) * GLsizeiptr(sizeof(Item));
    const void* mapped = glMapBufferRange(GL_COPY_READ_BUFFER, 0, bytes, GL_MAP_READ_BIT);
    std::optional<std::vector<Item>> items;
    if (mapped) {
        const auto* first = static_cast<const Item*>(mapped);
        items.emplace(first, first + count);
        glUnmapBuffer(GL_COPY_READ_BUFFER);
    }
    glBindBuffer(GL_COPY_READ_BUFFER, 0);
    return items;
}

void Attribute(GLuint location, GLint size, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset as a pointer
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(PackedVertex),
                          reinterpret_cast<void*>(offset));
}

} // namespace

GpuMesh::GpuMesh(const Mesh& mesh) {
    glBindVertexArray(layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
    Attribute(0, 3, GL_FLOAT, offsetof(PackedVertex, position));
    Attribute(1, 4, GL_SHORT, offsetof(PackedVertex, normalAndGlow));
    Attribute(2, 2, GL_FLOAT, offsetof(PackedVertex, uv));
    Attribute(3, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color));
    Replace(mesh);
}

void GpuMesh::Replace(const Mesh& mesh) {
    std::vector<PackedVertex> packed(mesh.vertices.size());
    std::ranges::transform(mesh.vertices, packed.begin(), Pack);
    static uint64_t uploads = 0;
    serial = ++uploads;
    vertexCount = static_cast<int>(mesh.vertices.size());
    indexCount = static_cast<int>(mesh.indices.size());
    bounds = mesh.ComputeBounds();

    glBindVertexArray(layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, packed.size() * sizeof(PackedVertex), packed.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Id());
    // Most meshes have fewer corners than 16 bits can number, and half the bytes are half the memory and reading.
    if (mesh.vertices.size() <= std::numeric_limits<uint16_t>::max() + size_t{1}) {
        const std::vector<uint16_t> narrow(mesh.indices.begin(), mesh.indices.end());
        indexType = GL_UNSIGNED_SHORT;
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, narrow.size() * sizeof(uint16_t), narrow.data(), GL_STATIC_DRAW);
    } else {
        indexType = GL_UNSIGNED_INT;
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.size() * sizeof(uint32_t), mesh.indices.data(),
                     GL_STATIC_DRAW);
    }
    // Whoever uses the context next may bind or unbind an index buffer, which would then be this mesh's; a mesh
    // uploaded while a still view was copied once lost its indices so, to Qt's reset, and read them from address 0.
    glBindVertexArray(0);
}

bool GpuMesh::GiveBack(Mesh& mesh) const {
    const std::optional<std::vector<PackedVertex>> packed = ReadBuffer<PackedVertex>(vertices.Id(), vertexCount);
    if (!packed) return false;
    std::vector<uint32_t> corners;
    if (indexType == GL_UNSIGNED_SHORT) {
        const std::optional<std::vector<uint16_t>> narrow = ReadBuffer<uint16_t>(indices.Id(), indexCount);
        if (!narrow) return false;
        corners.assign(narrow->begin(), narrow->end());
    } else {
        std::optional<std::vector<uint32_t>> wide = ReadBuffer<uint32_t>(indices.Id(), indexCount);
        if (!wide) return false;
        corners = std::move(*wide);
    }
    mesh.vertices.resize(packed->size());
    std::ranges::transform(*packed, mesh.vertices.begin(), Unpack);
    mesh.indices = std::move(corners);
    return true;
}

void GpuMesh::Draw() const {
    Draw(0, indexCount);
}

void GpuMesh::Draw(int first, int count) const {
    if (count <= 0) return;
    glBindVertexArray(layout.Id());
    const size_t bytes = indexType == GL_UNSIGNED_SHORT ? sizeof(uint16_t) : sizeof(uint32_t);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset as a pointer
    glDrawElements(GL_TRIANGLES, count, indexType, reinterpret_cast<void*>(static_cast<size_t>(first) * bytes));
}

} // namespace ribbon::render
