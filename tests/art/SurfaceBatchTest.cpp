#include "art/model/SurfaceBatch.h"

#include <gtest/gtest.h>

namespace ribbon::art {
namespace {

/// A box of 1 m, as a model's surface.
std::vector<Surface> BoxIn(const std::shared_ptr<const Material>& material) {
    MeshBuilder box;
    box.Box(Vec3(1));
    return {{box.Share(), material}};
}

/// The corners that a range's triangles name.
Bounds CornersOf(const Mesh& mesh, const MeshRange& range) {
    Bounds corners;
    for (uint32_t i = range.first; i < range.first + range.count; ++i)
        corners.Include(mesh.vertices[mesh.indices[i]].position);
    return corners;
}

// Shapes given out of order come out range by range, in the order of their numbers, each range boxed round its own
// triangles; a material whose shapes all fell in one range is drawn whole.
TEST(SurfaceBatch, KeepsEachRangesTrianglesTogetherInOrderWithABoxOfTheirOwn) {
    const auto stone = std::make_shared<const Material>();
    const auto glass = std::make_shared<const Material>();
    SurfaceBatch batch;
    const std::vector<std::pair<int, float>> placed{{2, 20}, {0, 0}, {2, 24}, {1, 10}, {0, 2}};
    for (const auto& [range, x] : placed) batch.Add(BoxIn(stone), Compose({x, 0, 0}), {}, range);
    batch.Add(BoxIn(glass), Compose({5, 0, 0}), {}, 3);

    const std::vector<Surface> surfaces = batch.Take();
    ASSERT_EQ(surfaces.size(), 2u);
    const Mesh& joined = *surfaces[0].mesh;
    EXPECT_EQ(joined.indices.size(), 5 * BoxIn(stone)[0].mesh->indices.size());
    ASSERT_EQ(joined.ranges.size(), 3u);
    const std::array<std::pair<float, float>, 3> reaches{{{-0.5f, 2.5f}, {9.5f, 10.5f}, {19.5f, 24.5f}}};
    uint32_t next = 0;
    for (size_t i = 0; i < joined.ranges.size(); ++i) {
        SCOPED_TRACE(i);
        const MeshRange& range = joined.ranges[i];
        EXPECT_EQ(range.first, next);
        next += range.count;
        EXPECT_FLOAT_EQ(range.bounds.min.x, reaches[i].first);
        EXPECT_FLOAT_EQ(range.bounds.max.x, reaches[i].second);
        EXPECT_EQ(CornersOf(joined, range).min, range.bounds.min);
        EXPECT_EQ(CornersOf(joined, range).max, range.bounds.max);
    }
    EXPECT_EQ(next, joined.indices.size());
    EXPECT_TRUE(surfaces[1].mesh->ranges.empty());
}

} // namespace
} // namespace ribbon::art
