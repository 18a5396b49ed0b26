/*
 * Checks that a painted shape gives each pixel alpha by the share of it covered, and that tiled
 * noise agrees at points one whole unit apart.
 */
#include "art/TexturePainter.h"

#include <gtest/gtest.h>

namespace ribbon::art {
namespace {

std::vector<uint8_t> PixelAt(const Texture& texture, int x, int y) {
    const auto first = texture.pixels.begin() + (y * texture.width + x) * 4;
    return {first, first + 4};
}

TEST(TexturePainterTest, ShapesCoverTheirShareOfEachPixelAndStopAtTheBorder) {
    // The far edge lies at 0.375 * 4 = 1.5 pixels across, so pixel 1 is half covered and gets
    // alpha 128.
    const Texture texture = TexturePainter(4, 2).Rect({-1, 0}, {0.375f, 0.5f}, Color::Hex(0xff0000)).Finish();
    EXPECT_EQ(PixelAt(texture, 0, 0), (std::vector<uint8_t>{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(texture, 1, 0), (std::vector<uint8_t>{255, 0, 0, 128}));
    EXPECT_EQ(PixelAt(texture, 2, 0)[3], 0);
    EXPECT_EQ(PixelAt(texture, 0, 1)[3], 0);
}

TEST(TexturePainterTest, NoiseRepeatsWithoutASeam) {
    EXPECT_NEAR(TileNoise({0, 0.3f}, 5, 7, 3), TileNoise({1, 0.3f}, 5, 7, 3), 1e-4);
    EXPECT_NEAR(TileNoise({0.3f, -0.25f}, 5, 7, 3), TileNoise({0.3f, 0.75f}, 5, 7, 3), 1e-4);
}

} // namespace
} // namespace ribbon::art
