/*
 * Collects loose triangles, each with its own corner normals and coat, and turns them into meshes.
 * Loft spans a grid between cross-sections, and Add copies finished panels into place. Weld comes
 * last: it picks triangles by finish and merges their equal corners into an indexed mesh. Until
 * then no corner is shared, which lets neighbours differ in normal or coat.
 */
#include "art/cars/Panels.h"

#include <unordered_map>

namespace ribbon::art {
namespace {

constexpr float kNoArea = 1e-7f; ///< square metres

Vec3 AreaNormal(const Panels::Triangle& triangle) {
    const auto& [a, b, c] = triangle.corners;
    return glm::cross(b.position - a.position, c.position - a.position);
}

// Hashes and compares raw bytes, so vertices merge only when every field matches bit for bit; 0
// and -0 count as different. This relies on Vertex having no padding.
struct VertexBytes {
    static std::string_view Of(const Vertex& vertex) { return {reinterpret_cast<const char*>(&vertex), sizeof vertex}; }
    size_t operator()(const Vertex& vertex) const { return std::hash<std::string_view>()(Of(vertex)); }
    bool operator()(const Vertex& a, const Vertex& b) const { return Of(a) == Of(b); }
};

} // namespace

Vec3 Panels::Triangle::Facing() const {
    const Vec3 normal = AreaNormal(*this);
    // The lower bound gives a triangle without area a zero facing instead of a division by zero.
    return normal / std::max(glm::length(normal), 1e-20f);
}

// Every section needs the same number of points, and there must be at least one section. If each
// ends exactly where it began, the surface is treated as a tube and shaded smoothly across the
// seam.
void Panels::Loft(const std::vector<Section>& sections, const CoatAt& coatAt, float creaseAngle) {
    const int rows = int(sections.size()) - 1;
    const int columns = int(sections[0].size()) - 1;
    const bool closed = std::ranges::all_of(sections, [](const Section& s) { return s.front() == s.back(); });

    std::vector<Vec4> quads; // each one's normal and area
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            const Vec3 normal = glm::cross(sections[i + 1][j + 1] - sections[i][j], sections[i][j + 1] - sections[i + 1][j]);
            const float area = glm::length(normal);
            // A quad without area still takes its place, because the list is indexed by row and
            // column.
            quads.push_back(area > kNoArea ? Vec4(normal / area, area) : Vec4(0));
        }
    }

    // At 42 degrees the limit is about 0.743: a neighbour turned by 30 degrees (0.866) is blended
    // in, one turned by 60 (0.5) leaves a sharp crease.
    const float smoothAbove = std::cos(glm::radians(creaseAngle));
    const auto cornerAt = [&](int i, int j, Vec3 facing) {
        Vec3 sum(0);
        for (int row = std::max(i - 1, 0); row <= std::min(i, rows - 1); ++row) {
            for (const int column : {j - 1, j}) {
                if (!closed && (column < 0 || column == columns)) continue;
                // Wraps round a tube: with 8 columns, -1 becomes 7 and 8 becomes 0.
                const Vec4 quad = quads[row * columns + (column + columns) % columns];
                // The root of the area lets large panels lead without drowning out the small ones
                // beside them.
                if (glm::dot(Vec3(quad), facing) > smoothAbove) sum += Vec3(quad) * std::sqrt(quad.w);
            }
        }
        // An open edge on the centre line will meet its mirror image there.
        if (!closed && sections[i][j].x == 0) sum.x = 0;
        return Corner{sections[i][j], Normalized(sum, facing)};
    };

    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            const Vec4 quad = quads[i * columns + j];
            if (quad.w == 0) continue;
            const Corner a = cornerAt(i, j, quad);
            const Corner c = cornerAt(i + 1, j + 1, quad);
            const Coat coat = coatAt(i, j);
            for (const Triangle& half : {Triangle{{a, cornerAt(i + 1, j, quad), c}, coat},
                                         Triangle{{a, c, cornerAt(i, j + 1, quad)}, coat}}) {
                // Where two corners of a quad coincide one half is empty, and only the other is
                // added.
                if (glm::length(AreaNormal(half)) > kNoArea) Add(half);
            }
        }
    }
}

void Panels::Loft(const std::vector<Section>& sections, const Coat& coat, float creaseAngle) {
    const auto everywhere = [&](int, int) { return coat; };
    Loft(sections, everywhere, creaseAngle);
}

void Panels::Add(const Panels& other, const Mat4& placement) {
    const glm::mat3 turn(placement);
    const bool mirrors = glm::determinant(turn) < 0;
    for (Triangle triangle : other.triangles) {
        // Normals are turned by the same matrix as positions, which suits rotations and
        // mirrorings; an uneven scale would tilt them.
        for (Corner& corner : triangle.corners) corner = {TransformPoint(placement, corner.position), turn * corner.normal};
        // Mirroring reverses the winding, and swapping two corners turns the front outward again.
        if (mirrors) std::swap(triangle.corners[1], triangle.corners[2]);
        Add(triangle);
    }
}

void Panels::AddPair(const Panels& other) {
    Add(other);
    Add(other, Compose(Vec3(0), kNoRotation, {-1, 1, 1}));
}

Mesh Panels::Weld(std::initializer_list<Finish> finishes,
                  const std::function<void(Vertex&, const Triangle&)>& dress) const {
    Mesh mesh;
    std::unordered_map<Vertex, uint32_t, VertexBytes, VertexBytes> known(triangles.size());
    for (const Triangle& triangle : triangles) {
        const Coat& coat = triangle.coat;
        if (std::ranges::find(finishes, coat.finish) == finishes.end()) continue;
        for (const Corner& corner : triangle.corners) {
            Vertex vertex{.position = corner.position, .normal = corner.normal, .color = coat.color};
            vertex.glow = coat.finish == Finish::Lamp || coat.finish == Finish::Glow ? 1 : 0;
            // Has to run before the lookup, so that whatever it writes to the vertex counts in the
            // comparison.
            if (dress) dress(vertex, triangle);
            const auto [entry, isNew] = known.try_emplace(vertex, uint32_t(mesh.vertices.size()));
            if (isNew) mesh.vertices.push_back(vertex);
            mesh.indices.push_back(entry->second);
        }
    }
    return mesh;
}

// Runs counter-clockwise from the right-hand side, the direction that DecalCutter's clipping
// depends on. At `round` 1 the radius is half the shorter side; at 0 each corner is a single
// point.
std::vector<Vec2> RoundedOutline(Vec2 size, float round, int pointsPerCorner) {
    const float radius = round * std::min(size.x, size.y) / 2;
    const int steps = round > 0 ? pointsPerCorner - 1 : 0;
    const std::array<Vec2, 4> quadrants{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            const float angle = (float(corner) + float(step) / float(std::max(steps, 1))) * kPi / 2;
            const Vec2 point = quadrants[corner] * (size / 2.f - radius) + radius * Vec2(std::cos(angle), std::sin(angle));
            const auto isNear = [&](Vec2 other) { return glm::distance(point, other) < 1e-4f; };
            // Neighbouring arcs can meet in one point: a 2 by 1 outline at `round` 1 reaches (-1,
            // 0) from two corners. A repeated point would make an edge of no length.
            if (std::ranges::none_of(outline, isNear)) outline.push_back(point);
        }
    }
    return outline;
}

} // namespace ribbon::art
