#include "render/GpuMesh.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <glm/gtc/type_precision.hpp>
#include <limits>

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
