#pragma once

#include <functional>
#include <memory>
#include <span>
#include <utility>

#include "engine/graphics/Mesh.h"

namespace ribbon::art {

/// Builds one mesh out of shapes. Like a pen it has a state (colour, smoothness, placement) that holds for every shape
/// that follows:
///
///     MeshBuilder tree;
///     tree.Paint(bark).At({0, 1, 0}).Cylinder(0.3f, 2, 6);
///     tree.Paint(leaves).At({0, 4, 0}).Cone(2, 4, 7);
///
/// The ready-made solids are centred on their place, and round ones stand about the y axis. Texture coordinates are
/// metres along the surface, with v rising upward.
class MeshBuilder {
public:
    using Ring = std::vector<Vec3>;

    struct LoftOptions {
        bool closed = true; ///< each ring's last point joins its first
        bool capStart = true;
        bool capEnd = true;
        /// The colour of the face that starts at a point of a ring; a clear colour leaves the face out.
        std::function<Color(int ring, int point)> colorAt;
    };

    // The pen

    MeshBuilder& Paint(Color value, float glowing = 0);
    /// Faces of one shape that meet at less than this angle are shaded as one curved surface.
    MeshBuilder& Smooth(float creaseDegrees = 50);
    MeshBuilder& Flat() { return Smooth(0); }
    /// Places the following shapes. A negative scale mirrors them, and they still face outward.
    MeshBuilder& At(Vec3 position, Vec3 eulerDegrees = Vec3(0), Vec3 scale = Vec3(1));
    MeshBuilder& At(const Mat4& matrix);

    // Faces

    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);
    /// Faces the way that the triangle (a, b, c) does. The texture's corner `uvMin` lies at a and `uvMax` at c.
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 uvMin = Vec2(0), Vec2 uvMax = Vec2(1));
    /// A flat outline, which may be concave. It faces the way that a triangle of the same winding does.
    MeshBuilder& Polygon(std::span<const Vec3> corners);

    // Solids

    MeshBuilder& Box(Vec3 size);
    /// A box with its edges and corners cut off by `bevel` metres.
    MeshBuilder& BevelledBox(Vec3 size, float bevel);
    MeshBuilder& Cylinder(float radius, float height, int sides = 12) { return Frustum(radius, radius, height, sides); }
    MeshBuilder& Cone(float radius, float height, int sides = 12) { return Frustum(radius, 0, height, sides); }
    /// Its ends are left open where they can never be seen, as a base sunk in the ground or a top inside another
    /// shape: each end costs as many triangles as a side.
    MeshBuilder& Frustum(float bottomRadius, float topRadius, float height, int sides = 12, bool base = true,
                         bool top = true);
    MeshBuilder& Sphere(float radius, int sides = 12);
    /// Lies flat. An arc of less than a full turn runs from +x toward -z.
    MeshBuilder& Torus(float radius, float tubeRadius, int sides = 16, int tubeSides = 8, float arcDegrees = 360);
    /// Turns a profile of (radius, y) points about the y axis. A profile that rises faces outward; its ends stay open
    /// unless they lie on the axis.
    MeshBuilder& Lathe(std::span<const Vec2> profile, int sides = 12);
    /// An outline in (x, y), wound either way, drawn out along z.
    MeshBuilder& Extrude(std::span<const Vec2> outline, float depth);
    /// A round bar through the points.
    MeshBuilder& Tube(std::span<const Vec3> path, float radius, int sides = 6);
    /// Skins rings of equally many points. It faces outward when the rings follow one another along +z and each runs
    /// from +x toward +y.
    MeshBuilder& Loft(std::span<const Ring> rings, const LoftOptions& options);
    MeshBuilder& Loft(std::span<const Ring> rings) { return Loft(rings, {}); }

    // Whole meshes

    /// Adds a finished mesh at the pen's place. It keeps its own colours, multiplied by `tint`.
    MeshBuilder& Append(const Mesh& other, Color tint = {});
    /// Adds the mirror image, across x = 0, of everything built so far.
    MeshBuilder& MirrorX();

    /// What has been built, for changes to single vertices.
    Mesh& Edit() { return mesh; }
    bool IsEmpty() const { return mesh.indices.empty(); }
    /// Hands the mesh over, holding no more memory than its triangles need, and starts an empty one.
    Mesh Take();
    /// The same, shared as a constant; one that is `drawnOnly` leaves main memory once it is drawn.
    std::shared_ptr<const Mesh> Share(bool drawnOnly = false);

private:
    uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);

    Mesh mesh;
    Color color;
    float glow = 0;
    float creaseCosine = 1;
    Mat4 placement{1};
    glm::mat3 normalPlacement{1};
    bool mirrored = false;
};

} // namespace ribbon::art
