#include "art/CoarseMesh.h"

#include <gtest/gtest.h>

#include <set>

#include "art/MeshBuilder.h"
#include "art/cars/CarModel.h"
#include "art/cars/CarShape.h"
#include "engine/data/Resources.h"
#include "support/Harness.h"

namespace ribbon::art {
namespace {

/// Positive only when the triangles face outward, and the true volume only when they leave no hole.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]].position; };
        volume += glm::dot(corner(0), glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 6;
    }
    return volume;
}

float Largest(Vec3 v) {
    return std::max({v.x, v.y, v.z});
}

bool HasPoint(const Mesh& mesh, Vec3 point) {
    return std::ranges::any_of(mesh.vertices, [&](const Vertex& vertex) { return vertex.position == point; });
}

TEST(CoarseMesh, KeepsTheVolumeAndCreasesOfSolidsWithFewerTriangles) {
    struct Case {
        const char* name;
        Mesh mesh;
        float cell;
        float fewest; ///< share of the triangles that it should leave at most
    };
    const Case cases[] = {
        {"sphere", MeshBuilder().Smooth().Sphere(1, 32).Take(), 0.3f, 0.35f},
        {"bevelled box", MeshBuilder().BevelledBox({4, 1, 2}, 0.1f).Take(), 0.3f, 0.75f},
        {"torus", MeshBuilder().Smooth().Torus(1, 0.3f, 32, 12).Take(), 0.2f, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Mesh coarse = CoarseMesh(c.mesh, c.cell);
        EXPECT_LE(coarse.indices.size(), c.mesh.indices.size() * c.fewest);
        EXPECT_NEAR(VolumeOf(coarse), VolumeOf(c.mesh), VolumeOf(c.mesh) * 0.15f);
        for (size_t i = 0; i < coarse.indices.size(); i += 3) {
            const auto corner = [&](size_t n) { return coarse.vertices[coarse.indices[i + n]]; };
            const Vec3 front =
                glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
            EXPECT_GT(glm::length(front), 0) << "a triangle that has shrunk to nothing";
            // Turned inside out, a triangle would face away from the corners' shading.
            EXPECT_GT(glm::dot(front, corner(0).normal + corner(1).normal + corner(2).normal), 0);
        }
        for (const Vertex& vertex : coarse.vertices) {
            EXPECT_TRUE(HasPoint(c.mesh, vertex.position));
            EXPECT_NEAR(glm::length(vertex.normal), 1, 1e-4f);
        }
    }
}

TEST(CoarseMesh, KeepsCornersApartThatFaceOrArePaintedApartAndDropsWhatIsTooSmall) {
    // A box finer than the grid stays whole, its flat faces still flat: each corner faces three ways at once.
    const Mesh box = MeshBuilder().Box({1, 1, 1}).Take();
    const Mesh kept = CoarseMesh(box, 0.25f);
    EXPECT_EQ(kept.indices.size(), box.indices.size());
    EXPECT_EQ(kept.vertices.size(), 24u);
    for (const Vertex& vertex : kept.vertices) EXPECT_NEAR(Largest(glm::abs(vertex.normal)), 1, 1e-5f);

    // Two colours side by side keep their border, and the pieces still meet along it.
    MeshBuilder twoTone;
    for (int i = 0; i < 8; ++i) {
        twoTone.Paint(i < 4 ? Color::Hex(0xff0000) : Color::Hex(0x0000ff));
        const float x = float(i) * 0.1f;
        twoTone.Quad({x, 0, 0}, {x, 0, 1}, {x + 0.1f, 0, 1}, {x + 0.1f, 0, 0});
    }
    const Mesh coarse = CoarseMesh(twoTone.Take(), 0.3f);
    std::set<std::pair<bool, float>> colorsAtX;
    for (const Vertex& vertex : coarse.vertices) colorsAtX.insert({vertex.color.r > 0.5f, vertex.position.x});
    bool redReachesBlue = false;
    for (const auto& [red, x] : colorsAtX) redReachesBlue |= red && colorsAtX.contains({false, x});
    EXPECT_TRUE(redReachesBlue);
    EXPECT_TRUE(std::ranges::all_of(coarse.vertices, [](const Vertex& v) { return v.color.g == 0; }))
        << "red and blue were mixed";

    // What lies within one cube is gone.
    EXPECT_TRUE(CoarseMesh(MeshBuilder().Box({0.1f, 0.1f, 0.1f}).Take(), 1).indices.empty());
}

using CarCoarseTest = EngineTest;

TEST_F(CarCoarseTest, EveryCarHasCoarseFormsThatKeepItsSize) {
    for (const std::string& path : Content().List("Art/Cars")) {
        SCOPED_TRACE(path);
        const CarModel& model = *LoadCarModel(path, kCarLevels - 1);
        const float cube = model.bounds.Size().z / 40;
        size_t fine = 0;
        size_t coarse = 0;
        size_t coarsest = 0;
        for (const Surface& surface : model.surfaces) {
            ASSERT_TRUE(surface.coarse && surface.coarsest);
            EXPECT_GT(surface.coarseBelow, surface.coarsestBelow);
            fine += surface.mesh->indices.size();
            coarse += surface.coarse->indices.size();
            coarsest += surface.coarsest->indices.size();
            // Its outline stays within a cube of the finer one's.
            const Bounds bounds = surface.mesh->ComputeBounds();
            const Bounds kept = surface.coarse->ComputeBounds();
            EXPECT_LT(Largest(glm::abs(bounds.min - kept.min)), cube);
            EXPECT_LT(Largest(glm::abs(bounds.max - kept.max)), cube);
        }
        EXPECT_LT(coarse, fine * 7 / 10);
        EXPECT_LT(coarsest, fine * 4 / 10);
    }
}

} // namespace
} // namespace ribbon::art
