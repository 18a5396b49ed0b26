/*
 * Judges built meshes by their geometry, not by lists of vertices: signed volume reveals holes and
 * faces turned inward, normals reveal smoothing, and triangle counts reveal which caps were left
 * out.
 */
#include "art/MeshBuilder.h"

#include <gtest/gtest.h>

namespace ribbon::art {
namespace {

/// Positive only when the triangles face outward, and the true volume only when they leave no hole.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]]; };
        const Vec3 front = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        EXPECT_GE(glm::dot(front, corner(0).normal), -1e-5f);
        // Each triangle spans a tetrahedron with the origin, and a sixth of this product is its
        // signed volume. Over a closed surface the surplus cancels, wherever the origin lies.
        volume += glm::dot(corner(0).position, front) / 6;
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardEvenWhenMirrored) {
    const std::vector<Vec2> clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const std::vector<Vec3> bar{{0, 0, 0}, {2, 0, 0}, {4, 0, 0}};
    // The volumes are those of ideal round solids. Facets fall a little short, a cylinder of 48
    // sides by about 0.3 %, which the margins below allow for.
    const std::vector<std::tuple<const char*, std::function<void(MeshBuilder&)>, float>> solids{
        {"box",
         [](auto& b) {
             b.Box({1, 2, 3});
         },
         6},
        {"bevelled box",
         [](auto& b) {
             b.BevelledBox({2, 2, 2}, 0.1f);
         },
         7.88f},
        {"cylinder", [](auto& b) { b.Cylinder(1, 2, 48); }, 2 * kPi},
        {"cone", [](auto& b) { b.Cone(1, 3, 48); }, kPi},
        {"sphere", [](auto& b) { b.Smooth().Sphere(1, 48); }, 4 * kPi / 3},
        {"half torus", [](auto& b) { b.Torus(2, 0.5f, 32, 48, 180); }, kPi * kPi / 2},
        {"concave extrusion", [&](auto& b) { b.Extrude(clockwiseL, 2); }, 6},
        {"tube", [&](auto& b) { b.Tube(bar, 1, 48); }, 4 * kPi},
    };
    for (const auto& [name, build, volume] : solids) {
        SCOPED_TRACE(name);
        MeshBuilder builder;
        // The scale of -1 in y reverses every winding unless the builder turns the triangles back.
        build(builder.At({3, 1, 2}, {20, 30, 40}, {1, -1, 1}));
        EXPECT_NEAR(VolumeOf(builder.Edit()), volume, volume * 0.015f);
        // The mirror image is added to the solid, hence twice the volume.
        EXPECT_NEAR(VolumeOf(builder.MirrorX().Take()), 2 * volume, volume * 0.03f);
    }
}

TEST(MeshBuilder, SmoothingRoundsGentleEdgesAndKeepsCreases) {
    const Mesh mesh = MeshBuilder().Smooth().Cylinder(1, 2, 12).Take();
    for (const Vertex& vertex : mesh.vertices) {
        const bool onCap = std::abs(vertex.normal.y) > 0.999f;
        // At radius 1 a rounded side normal equals the position without its y. A flat side's
        // normal, 15 degrees off, would miss by about 0.26.
        EXPECT_TRUE(onCap || glm::distance(vertex.normal, vertex.position * Vec3(1, 0, 1)) < 1e-4f);
    }
}

TEST(MeshBuilder, AnOpenEndLeavesOnlyTheSidesThere) {
    struct Case {
        const char* name;
        float top; // radius
        bool base, capped;
        int triangles, downward, upward;
    };
    // Eight sides take 16 triangles and a cap 6. A cone's sides take 8, and its top of radius 0
    // has no cap.
    for (const auto& [name, top, base, capped, triangles, downward, upward] : std::vector<Case>{
             {"closed cylinder", 1, true, true, 2 * 8 + 2 * 6, 6, 6},
             {"cylinder open at its foot", 1, false, true, 2 * 8 + 6, 0, 6},
             {"open tube", 1, false, false, 2 * 8, 0, 0},
             {"cone open at its foot", 0, false, true, 8, 0, 0},
         }) {
        SCOPED_TRACE(name);
        const Mesh mesh = MeshBuilder().Frustum(1, top, 2, 8, base, capped).Take();
        ASSERT_EQ(int(mesh.indices.size()) / 3, triangles);
        int down = 0;
        int up = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const float y = mesh.vertices[mesh.indices[i]].normal.y;
            down += y < -0.999f;
            up += y > 0.999f;
        }
        EXPECT_EQ(down, downward);
        EXPECT_EQ(up, upward);
    }
}

} // namespace
} // namespace ribbon::art
