/*
 * Turns shapes into vertices and triangles of one growing mesh, under a pen state that stays until
 * it is changed. Lofts, quads and polygons work in the shape's own space; AddVertex then applies
 * the placement, colour and glow of that moment, and AddTriangle settles the winding. A loft takes
 * its face normals from a FaceGrid and closes its ends with Polygon. Append goes round both
 * helpers, so it places vertices and turns triangles itself.
 */
#include "art/MeshBuilder.h"

#include <numeric>

namespace ribbon::art {
namespace {

/// Twice the area of a flat outline, along its normal.
Vec3 AreaVector(std::span<const Vec3> corners) {
    // A fan from the first corner. Where the outline is concave, some triangles of the fan point
    // the other way and subtract, so the sum still holds. Fewer than three corners give zero.
    Vec3 sum(0);
    for (size_t i = 2; i < corners.size(); ++i) sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return sum;
}

/// Unlike `Normalized` it keeps the direction of the tiniest face.
Vec3 Direction(Vec3 vector) {
    const float length = glm::length(vector);
    // Zero stands for a face without area; Polygon and Loft test for it and leave such a face out.
    return length > 1e-12f ? vector / length : Vec3(0);
}

/// Whether the corner at `at` of what is left of an outline can be cut off without crossing the rest.
bool IsEar(std::span<const Vec3> corners, std::span<const uint32_t> left, size_t at, Vec3 normal) {
    const Vec3 a = corners[left[(at + left.size() - 1) % left.size()]];
    const Vec3 b = corners[left[at]];
    const Vec3 c = corners[left[(at + 1) % left.size()]];
    const auto side = [&](Vec3 from, Vec3 to, Vec3 point) {
        return glm::dot(glm::cross(to - from, point - from), normal);
    };
    // A corner that bends inward, or lies on a straight line, has no positive side and is no ear.
    // Points are compared by place, not index, so a doubled corner does not block its twin.
    return side(a, b, c) > 0 && std::ranges::none_of(left, [&](uint32_t index) {
               const Vec3 p = corners[index];
               return p != a && p != b && p != c && side(a, b, p) >= 0 && side(b, c, p) >= 0 && side(c, a, p) >= 0;
           });
}

/// The faces between the rings of a loft.
class FaceGrid {
public:
    FaceGrid(std::span<const MeshBuilder::Ring> rings, bool closed)
        : rows(int(rings.size()) - 1), columns(int(rings[0].size()) - (closed ? 0 : 1)), closed(closed) {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const size_t next = (column + 1) % rings[row].size();
                // The cross product of the diagonals still gives a normal when one edge has shrunk
                // to a point, as at the tip of a cone.
                normals.push_back(Direction(
                    glm::cross(rings[row + 1][next] - rings[row][column], rings[row + 1][column] - rings[row][next])));
            }
        }
    }

    /// Zero beyond the edge and for a face without area.
    Vec3 Normal(int row, int column) const {
        // In a closed loft, column -1 is the last one and column `columns` the first, so shading
        // runs on across the seam.
        if (closed) column = (column + columns) % columns;
        return row < 0 || row >= rows || column < 0 || column >= columns ? Vec3(0) : normals[row * columns + column];
    }

    /// The mean normal of the faces round a point that no crease parts from the face with the normal `own`.
    Vec3 NormalAtPoint(int ring, int point, Vec3 own, float creaseCosine) const {
        // Flat shading ends here, since rounding could put even the dot product of `own` with
        // itself below 1.
        if (creaseCosine >= 1) return own;
        Vec3 sum(0);
        for (const Vec3 normal :
             {Normal(ring - 1, point - 1), Normal(ring - 1, point), Normal(ring, point - 1), Normal(ring, point)}) {
            if (glm::dot(normal, own) >= creaseCosine) sum += normal;
        }
        return Normalized(sum, own);
    }

    const int rows;
    const int columns;

private:
    bool closed;
    std::vector<Vec3> normals;
};

} // namespace

MeshBuilder& MeshBuilder::Paint(Color value, float glowing) {
    color = value;
    glow = glowing;
    return *this;
}

MeshBuilder& MeshBuilder::Smooth(float creaseDegrees) {
    creaseCosine = std::cos(glm::radians(creaseDegrees));
    return *this;
}

MeshBuilder& MeshBuilder::At(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    return At(Compose(position, Euler(eulerDegrees), scale));
}

MeshBuilder& MeshBuilder::At(const Mat4& matrix) {
    placement = matrix;
    // The inverse transpose keeps normals square to their faces under an uneven scale, so the
    // matrix must have an inverse. Scaled by 2 along x, a normal along (1, 1, 0) turns to (0.5, 1,
    // 0) before AddVertex brings it back to unit length.
    normalPlacement = glm::transpose(glm::inverse(glm::mat3(matrix)));
    // Only an odd number of mirrored axes turns the winding: a scale of (-1, 1, 1) does, while
    // (-1, -1, 1) is just a half turn.
    mirrored = glm::determinant(glm::mat3(matrix)) < 0;
    return *this;
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    return Polygon(std::array{a, b, c});
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 uvMin, Vec2 uvMax) {
    const Vec3 normal = Direction(glm::cross(c - a, d - b));
    const uint32_t first = AddVertex(a, normal, uvMin);
    AddVertex(b, normal, {uvMax.x, uvMin.y});
    AddVertex(c, normal, uvMax);
    AddVertex(d, normal, {uvMin.x, uvMax.y});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
    return *this;
}

MeshBuilder& MeshBuilder::Polygon(std::span<const Vec3> corners) {
    const Vec3 normal = Direction(AreaVector(corners));
    // An outline of fewer than three corners or without area adds nothing, as when a loft caps an
    // end that has shrunk to a point.
    if (normal == Vec3(0)) return *this;

    // A level face has no upward direction of its own, so there the texture's u axis falls back to
    // kRight.
    const Vec3 across = Normalized(glm::cross(normal, kUp), kRight);
    const Vec3 upward = glm::cross(across, normal);
    const auto first = uint32_t(mesh.vertices.size());
    for (const Vec3 corner : corners) AddVertex(corner, normal, {glm::dot(corner, across), glm::dot(corner, upward)});

    std::vector<uint32_t> left(corners.size());
    std::iota(left.begin(), left.end(), 0);
    while (left.size() >= 3) {
        // Cuts one ear a turn, so five corners give three triangles. If no corner passes, the
        // search stops at the last one and cuts it untested, which keeps the loop finite.
        size_t ear = 0;
        while (ear + 1 < left.size() && !IsEar(corners, left, ear, normal)) ++ear;
        const size_t count = left.size();
        AddTriangle(first + left[(ear + count - 1) % count], first + left[ear], first + left[(ear + 1) % count]);
        left.erase(left.begin() + std::ptrdiff_t(ear));
    }
    return *this;
}

MeshBuilder& MeshBuilder::Loft(std::span<const Ring> rings, const LoftOptions& options) {
    if (rings.size() < 2) return *this;
    const FaceGrid faces(rings, options.closed);
    // Each ring must have as many points as the first, whose count is used to index them all.
    const size_t points = rings[0].size();
    const Color penColor = color;

    float v = 0;
    for (int row = 0; row < faces.rows; ++row) {
        // v grows along the line through the first point of each ring, and u along the ring that
        // starts the row, for both edges of its faces.
        const float nextV = v + glm::distance(rings[row][0], rings[row + 1][0]);
        float u = 0;
        for (int column = 0; column < faces.columns; ++column) {
            const float nextU = u + glm::distance(rings[row][column], rings[row][(column + 1) % points]);
            const Vec3 own = faces.Normal(row, column);
            if (options.colorAt) color = options.colorAt(row, column);
            const auto corner = [&](int ring, int point, Vec2 uv) {
                return AddVertex(rings[ring][point % points], faces.NormalAtPoint(ring, point, own, creaseCosine), uv);
            };
            // A clear colour drops a face only if `colorAt` chose it; a clear pen still draws.
            // Each face gets four vertices of its own, so neighbours may differ in colour, and
            // look smooth only through equal normals.
            if (own != Vec3(0) && (color.a > 0 || !options.colorAt)) {
                const uint32_t first = corner(row, column, {u, v});
                corner(row, column + 1, {nextU, v});
                corner(row + 1, column + 1, {nextU, nextV});
                corner(row + 1, column, {u, nextV});
                AddTriangle(first, first + 1, first + 2);
                AddTriangle(first, first + 2, first + 3);
            }
            u = nextU;
        }
        v = nextV;
    }

    // The caps are painted by the pen, not in the colour of the last face.
    color = penColor;
    // The last ring already faces outward along the loft; the first must run backward to face the
    // other way.
    if (options.closed && options.capStart) Polygon(Ring(rings.front().rbegin(), rings.front().rend()));
    if (options.closed && options.capEnd) Polygon(rings.back());
    return *this;
}

MeshBuilder& MeshBuilder::Append(const Mesh& other, Color tint) {
    const auto first = uint32_t(mesh.vertices.size());
    for (Vertex vertex : other.vertices) {
        vertex.position = TransformPoint(placement, vertex.position);
        vertex.normal = Direction(normalPlacement * vertex.normal);
        vertex.color = vertex.color * tint;
        mesh.vertices.push_back(vertex);
    }
    const size_t firstIndex = mesh.indices.size();
    mesh.indices.resize(firstIndex + other.indices.size());
    for (size_t i = 0; i < other.indices.size(); ++i) {
        // Reading the whole list backward turns each triangle over: 0 1 2, 3 4 5 becomes 5 4 3, 2
        // 1 0.
        mesh.indices[firstIndex + i] = first + other.indices[mirrored ? other.indices.size() - 1 - i : i];
    }
    return *this;
}

MeshBuilder& MeshBuilder::MirrorX() {
    const Mat4 before = placement;
    // The mesh is copied first because Append grows the very vectors it would be reading. Its
    // vertices are already placed, so the mirror stands at x = 0 of the finished mesh, wherever
    // the pen is.
    return At(Vec3(0), Vec3(0), {-1, 1, 1}).Append(Mesh(mesh)).At(before);
}

Mesh MeshBuilder::Take() {
    // A growing vector holds up to twice what it needs, and a track's batches are kept for as long as it is raced.
    mesh.vertices.shrink_to_fit();
    mesh.indices.shrink_to_fit();
    // Only the mesh starts afresh; colour, smoothness and placement carry over to the next one.
    return std::exchange(mesh, {});
}

std::shared_ptr<const Mesh> MeshBuilder::Share(bool drawnOnly) {
    // Made as a variable, so that the renderer may let the triangles of one that is only drawn go.
    auto shared = std::make_shared<Mesh>(Take());
    shared->drawnOnly = drawnOnly;
    return shared;
}

uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Vec2 uv) {
    mesh.vertices.push_back(
        {TransformPoint(placement, position), Direction(normalPlacement * normal), uv, color, glow});
    return uint32_t(mesh.vertices.size() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const auto place = [this](uint32_t index) { return mesh.vertices[index].position; };
    // The places must match exactly, and the vertices stay in the mesh even when their triangle is
    // dropped.
    if (place(a) == place(b) || place(b) == place(c) || place(c) == place(a)) return; // as at the tip of a cone
    mesh.indices.insert(mesh.indices.end(), {a, mirrored ? c : b, mirrored ? b : c});
}

} // namespace ribbon::art
