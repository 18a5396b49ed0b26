#include "art/CoarseMesh.h"

#include <array>
#include <unordered_map>
#include <unordered_set>

namespace ribbon::art {
namespace {

/// Corners that face further apart than this stay apart: a crease of the body stays sharp.
const float kSameFacing = std::cos(glm::radians(40.f));
constexpr float kSameColor = 0.1f; ///< in any channel
constexpr float kSameSpot = 0.05f; ///< of a picture's width, for corners on its two sides of a seam

/// The squared distance of a point from a set of planes, each weighted by the area of its triangle.
struct Quadric {
    std::array<double, 10> terms{};

    void AddPlane(glm::dvec3 normal, double offset, double weight) {
        const glm::dvec4 p(normal, offset);
        int k = 0;
        for (int i = 0; i < 4; ++i) {
            for (int j = i; j < 4; ++j) terms[k++] += weight * p[i] * p[j];
        }
    }

    double ErrorAt(Vec3 point) const {
        const glm::dvec4 p(glm::dvec3(point), 1);
        double error = 0;
        int k = 0;
        for (int i = 0; i < 4; ++i) {
            for (int j = i; j < 4; ++j) error += terms[k++] * p[i] * p[j] * (i == j ? 1 : 2);
        }
        return error;
    }
};

/// The corners of the mesh that one output vertex stands for.
struct Group {
    uint32_t seed; ///< the first of them, which the others were found alike to
    Vec3 normal{0};
    Vec2 uv{0};
    Vec4 color{0};
    int count = 0;
};

struct Cell {
    Quadric quadric;
    Vec3 point{0};
    double error = kInfinity;
    std::vector<uint32_t> groups;
};

bool Alike(const Vertex& a, const Vertex& b) {
    return a.glow == b.glow && glm::dot(a.normal, b.normal) >= kSameFacing &&
           glm::all(glm::lessThanEqual(glm::abs(a.color.Rgba() - b.color.Rgba()), Vec4(kSameColor))) &&
           glm::distance(a.uv, b.uv) <= kSameSpot;
}

} // namespace

Mesh CoarseMesh(const Mesh& mesh, float cell) {
    const Bounds bounds = mesh.ComputeBounds();
    const auto keyOf = [&](Vec3 point) {
        const glm::u64vec3 at(glm::max(glm::floor((point - bounds.min) / cell), Vec3(0)));
        return at.x | at.y << 21 | at.z << 42;
    };
    std::unordered_map<uint64_t, Cell> cells;
    std::vector<Cell*> cellOf(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) cellOf[i] = &cells[keyOf(mesh.vertices[i].position)];

    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const glm::dvec3 a(mesh.vertices[mesh.indices[t]].position);
        const glm::dvec3 b(mesh.vertices[mesh.indices[t + 1]].position);
        const glm::dvec3 c(mesh.vertices[mesh.indices[t + 2]].position);
        const glm::dvec3 cross = glm::cross(b - a, c - a);
        const double length = glm::length(cross);
        if (length <= 0) continue;
        const glm::dvec3 normal = cross / length;
        for (size_t k = 0; k < 3; ++k)
            cellOf[mesh.indices[t + k]]->quadric.AddPlane(normal, -glm::dot(normal, a), length / 2);
    }
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        Cell& at = *cellOf[i];
        const Vec3 point = mesh.vertices[i].position;
        if (const double error = at.quadric.ErrorAt(point); error < at.error) {
            at.error = error;
            at.point = point;
        }
    }

    std::vector<Group> groups;
    std::vector<uint32_t> groupOf(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vertex& vertex = mesh.vertices[i];
        std::vector<uint32_t>& near = cellOf[i]->groups;
        const auto found =
            std::ranges::find_if(near, [&](uint32_t g) { return Alike(mesh.vertices[groups[g].seed], vertex); });
        if (found != near.end()) {
            groupOf[i] = *found;
        } else {
            groupOf[i] = uint32_t(groups.size());
            near.push_back(groupOf[i]);
            groups.push_back({.seed = uint32_t(i)});
        }
        Group& group = groups[groupOf[i]];
        group.normal += vertex.normal;
        group.uv += vertex.uv;
        group.color += vertex.color.Rgba();
        ++group.count;
    }

    Mesh coarse;
    coarse.vertices.reserve(groups.size());
    for (const Group& group : groups) {
        const Vertex& seed = mesh.vertices[group.seed];
        const float share = 1.f / float(group.count);
        const Vec4 color = group.color * share;
        const float length = glm::length(group.normal);
        coarse.vertices.push_back({.position = cellOf[group.seed]->point,
                                   .normal = length > 0 ? group.normal / length : seed.normal,
                                   .uv = group.uv * share,
                                   .color = {color.r, color.g, color.b, color.a},
                                   .glow = seed.glow});
    }

    // A triangle whose corners share a cube has shrunk to nothing; one that another has become already is dropped.
    std::unordered_set<uint64_t> kept;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        std::array<uint32_t, 3> corner{};
        for (size_t k = 0; k < 3; ++k) corner[k] = groupOf[mesh.indices[t + k]];
        const Cell* a = cellOf[mesh.indices[t]];
        const Cell* b = cellOf[mesh.indices[t + 1]];
        const Cell* c = cellOf[mesh.indices[t + 2]];
        if (a == b || b == c || c == a) continue;
        // The same triangle from whichever corner it starts, but not turned the other way.
        std::ranges::rotate(corner, std::ranges::min_element(corner));
        const uint64_t key = uint64_t(corner[0]) | uint64_t(corner[1]) << 21 | uint64_t(corner[2]) << 42;
        if (!kept.insert(key).second) continue;
        coarse.indices.insert(coarse.indices.end(), corner.begin(), corner.end());
    }
    return coarse;
}

} // namespace ribbon::art
