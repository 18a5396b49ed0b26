/*
 * Goes through the cars, skins, wheels and neon that the content folders list and holds each
 * result to loose limits, so a new file there is tested without a change here. `IsSound` is the
 * check that cars, wheels and neon share.
 */
#include <fmt/format.h>

#include "art/cars/CarModel.h"
#include "art/cars/CarShape.h"
#include "art/cars/CarSkin.h"
#include "art/cars/GroundGlow.h"
#include "art/cars/WheelModel.h"
#include "engine/data/Resources.h"
#include "support/Harness.h"

namespace ribbon::art {
namespace {

using CarArtTest = EngineTest;

// A NaN in a position or a normal fails too, since it compares false. A mesh without vertices
// passes.
bool IsSound(const Surface& surface) {
    return std::ranges::all_of(surface.mesh->vertices, [](const Vertex& vertex) {
        return glm::length(vertex.position) < 4 && std::abs(glm::length(vertex.normal) - 1) < 0.01f;
    });
}

TEST_F(CarArtTest, EveryBodyIsSoundFitsALaneAndChangesWithItsLevel) {
    for (const std::string& path : Content().List("Art/Cars")) {
        std::vector<size_t> sizesBefore;
        for (int level = 0; level < kCarLevels; ++level) {
            SCOPED_TRACE(fmt::format("{} at level {}", path, level));
            const CarModel& model = *LoadCarModel(path, level);
            std::vector<size_t> sizes;
            for (const Surface& surface : model.surfaces) sizes.push_back(surface.mesh->indices.size());
            EXPECT_TRUE(std::ranges::all_of(model.surfaces, IsSound));
            // `exchange` stores this level's sizes and hands back those of the level before. At
            // level 0 that is an empty list, from which a model with any surface differs.
            EXPECT_NE(sizes, std::exchange(sizesBefore, sizes));
            EXPECT_FALSE(model.exhausts.empty());
            EXPECT_GE(model.bounds.min.y, 0);
            EXPECT_LT(model.bounds.Size().x, 2.7f);
        }
    }
}

TEST_F(CarArtTest, EverySkinWheelAndNeonBuilds) {
    for (const std::string& path : Content().List("Art/Skins")) EXPECT_TRUE(LoadSkin(path)->texture) << path;
    for (const std::string& path : Content().List("Art/Wheels")) EXPECT_TRUE(IsSound(LoadWheel(path))) << path;
    for (const std::string& path : Content().List("Art/Neon")) EXPECT_TRUE(IsSound(LoadNeon(path))) << path;
}

} // namespace
} // namespace ribbon::art
