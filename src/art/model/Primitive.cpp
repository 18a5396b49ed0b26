/*
 * Turns the JSON of one shape into a mesh. A table pairs the member that names a kind with a
 * function that checks the numbers and passes them to a MeshBuilder. The finished mesh may then be
 * tapered and roughened, in that order, and a flat-shaded one that was changed so gets new
 * normals. The same table supplies the kind names for the list of members that a shape may have.
 */
#include "art/model/Primitive.h"

#include "art/model/SignLettering.h"
#include "engine/math/Random.h"

namespace ribbon::art {
namespace {

constexpr float kSmoothCrease = 65; ///< degrees

struct Kind {
    std::string_view name;
    /// `value` is the member that names the kind.
    void (*build)(MeshBuilder& builder, const Json& value, const Json& shape);
};

// Only a number written in the shape is held to 3 to 64; `usual` is returned unchecked.
int SidesOf(const Json& shape, int usual, const char* key = "sides") {
    return shape.Has(key) ? int(shape[key].ReadInteger(3, 64)) : usual;
}

template <class Point>
std::vector<Point> PointsOf(const Json& json, size_t fewest) {
    auto points = json.As<std::vector<Point>>();
    if (points.size() < fewest) json.Fail(fmt::format("needs at least {} entries", fewest));
    return points;
}

void AddBox(MeshBuilder& builder, const Json& value, const Json& shape) {
    const auto size = value.As<Vec3>();
    shape.Has("bevel") ? builder.BevelledBox(size, shape["bevel"].As<float>()) : builder.Box(size);
}

void AddCylinder(MeshBuilder& builder, const Json& value, const Json& shape) {
    // Two numbers are a radius and a height, three are two radii and a height: [0.5, 2] gives 0.5,
    // 0.5 and 2, while [0.5, 0.3, 2] gives 0.5, 0.3 and 2.
    const auto numbers = PointsOf<float>(value, 2);
    builder.Frustum(numbers.front(), numbers[numbers.size() - 2], numbers.back(), SidesOf(shape, 8),
                    shape.Get("base", true), shape.Get("top", true));
}

void AddTorus(MeshBuilder& builder, const Json& value, const Json& shape) {
    const auto radii = value.As<Vec2>();
    builder.Torus(radii.x, radii.y, SidesOf(shape, 16), SidesOf(shape, 4, "tubeSides"), shape.Get("arc", 360.f));
}

void AddLoft(MeshBuilder& builder, const Json& value, const Json&) {
    const auto rings = PointsOf<MeshBuilder::Ring>(value, 2);
    // PointsOf has already insisted on two rings, so rings[0] exists here.
    if (rings[0].size() < 3 || std::ranges::any_of(rings, [&](auto& ring) { return ring.size() != rings[0].size(); })) {
        value.Fail("needs rings of equally many points, three or more");
    }
    builder.Loft(rings);
}

/// A rectangle that shows its pattern once, or in metres like any other shape when it is tiled.
void AddSheet(MeshBuilder& builder, const Json& value, const Json& shape, Vec3 upward) {
    const auto size = value.As<Vec2>();
    const Vec2 uv = shape.Has("tile") ? size : Vec2(1);
    const Vec3 x = kRight * size.x / 2.f;
    const Vec3 y = upward * size.y / 2.f;
    builder.Quad(x - y, -x - y, y - x, x + y, {uv.x, 0}, {0, uv.y});
}

void AddText(MeshBuilder& builder, const Json& value, const Json& shape) {
    if (!AddLettering(builder, value.As<std::string>(), shape.Get("height", 1.f))) value.Fail("has a character that signs lack");
}

using B = MeshBuilder&;
using J = const Json&;
// A new entry here is enough for both the lookup and the kind names in PrimitiveKeys. Any further
// member that its function reads, like "depth" or "radius", has to be added to the list there by
// hand.
const std::vector<Kind> kKinds{
    {"box", AddBox},
    {"cylinder", AddCylinder},
    {"cone",
     [](B b, J value, J shape) {
         b.Frustum(value.As<Vec2>().x, 0, value.As<Vec2>().y, SidesOf(shape, 8), shape.Get("base", true));
     }},
    {"sphere", [](B b, J value, J shape) { b.Sphere(value.As<float>(), SidesOf(shape, 7)); }},
    {"torus", AddTorus},
    {"lathe", [](B b, J value, J shape) { b.Lathe(PointsOf<Vec2>(value, 2), SidesOf(shape, 8)); }},
    {"extrude", [](B b, J value, J shape) { b.Extrude(PointsOf<Vec2>(value, 3), shape["depth"].As<float>()); }},
    {"tube", [](B b, J value, J shape) { b.Tube(PointsOf<Vec3>(value, 2), shape["radius"].As<float>(), SidesOf(shape, 4)); }},
    {"loft", AddLoft},
    {"polygon", [](B b, J value, J) { b.Polygon(PointsOf<Vec3>(value, 3)); }},
    {"panel", [](B b, J value, J shape) { AddSheet(b, value, shape, kUp); }},
    {"floor", [](B b, J value, J shape) { AddSheet(b, value, shape, kForward); }},
    {"text", AddText},
};

/// Narrows the shape toward its top, to `share` of its width and depth.
void Taper(Mesh& mesh, Vec2 share) {
    // Measured before any vertex moves. Width and depth shrink toward the y axis through the
    // origin, not toward the middle of the shape: with y from 0 to 2 and a share of (0.5, 1), a
    // vertex at y = 1 has x times 0.75 and z unchanged.
    const Bounds bounds = mesh.ComputeBounds();
    for (Vertex& vertex : mesh.vertices) {
        const Vec2 here = Lerp(Vec2(1), share, InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y));
        vertex.position *= Vec3(here.x, 1, here.y);
    }
}

/// Shifts each corner by up to `metres`. The shift depends on the place alone, so faces that met still meet.
void Roughen(Mesh& mesh, float metres) {
    for (Vertex& vertex : mesh.vertices) {
        // Rounding to steps of 1/37 gives corners that differ by a tiny error the same seed,
        // unless they straddle a step: 0.1 and 0.1001 both become 4. Seeding from the raw position
        // would tear such corners apart.
        const glm::ivec3 cell(glm::round(vertex.position * 37.f));
        Random random(uint64_t(cell.x) * 73856093 ^ uint64_t(cell.y) * 19349663 ^ uint64_t(cell.z) * 83492791);
        for (int axis = 0; axis < 3; ++axis) vertex.position[axis] += random.Range(-metres, metres);
    }
}

// Sums the cross products of the triangles at each vertex without normalising them first, so
// larger triangles weigh more. Only triangles that share a vertex by index are blended; faces with
// vertices of their own stay flat. The order of a triangle's indices decides which way its normal
// points.
void RenewNormals(Mesh& mesh) {
    for (Vertex& vertex : mesh.vertices) vertex.normal = Vec3(0);
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t n) -> Vertex& { return mesh.vertices[mesh.indices[i + n]]; };
        const Vec3 front = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        for (size_t n = 0; n < 3; ++n) corner(n).normal += front;
    }
    for (Vertex& vertex : mesh.vertices) vertex.normal = Normalized(vertex.normal, kUp);
}

} // namespace

Mesh BuildPrimitive(const Json& shape, bool smooth) {
    // The order of the table decides when a shape names two kinds: with both "box" and "sphere",
    // the box is built.
    const auto kind = std::ranges::find_if(kKinds, [&](const Kind& candidate) { return shape.Has(candidate.name); });
    if (kind == kKinds.end()) shape.Fail("names no kind of shape");

    MeshBuilder builder;
    kind->build(builder.Smooth(smooth ? kSmoothCrease : 0), shape[kind->name], shape);
    Mesh mesh = builder.Take();
    // Tapering comes first because it reads the bounds, which roughening would disturb. Normals
    // come last, as they depend on the final positions; smooth shapes keep those from the builder,
    // since renewing them would lose the blending between separate vertices.
    if (shape.Has("taper")) Taper(mesh, shape["taper"].As<Vec2>());
    if (shape.Has("rough")) Roughen(mesh, shape["rough"].As<float>());
    if (!smooth && (shape.Has("taper") || shape.Has("rough"))) RenewNormals(mesh);
    return mesh;
}

// Built once, on the first call, from kKinds. That call must not come from another file's static
// initialiser, which may run before the table is filled.
const std::vector<std::string_view>& PrimitiveKeys() {
    static const auto keys = [] {
        std::vector<std::string_view> all{"bevel",  "sides", "tubeSides", "arc",  "depth", "radius",
                                          "height", "taper", "rough",     "base", "top"};
        for (const Kind& kind : kKinds) all.push_back(kind.name);
        return all;
    }();
    return keys;
}

} // namespace ribbon::art
