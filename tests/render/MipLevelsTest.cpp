/*
 * Checks HalveTexels against a table of small pictures whose halves were worked out by hand,
 * covering whole squares, an odd width and pictures one pixel wide or high.
 */
#include "render/MipLevels.h"

#include <gmock/gmock.h>

namespace ribbon::render {
namespace {

using ::testing::ElementsAreArray;

// Both pictures hold four bytes a pixel, row after row.
struct Case {
    const char* what;
    int width, height;
    std::vector<uint8_t> pixels, half;
};

TEST(MipLevels, EachPixelIsTheRoundedMeanOfTheSquareItCovers) {
    // In the first case the red bytes 0, 4, 8 and 0 average to 3, and the alphas 255, 0, 255 and 0
    // give 127.5, which rounds up to 128.
    const std::vector<Case> cases = {
        {"two by two to one, every channel alone, alpha not premultiplied",
         2,
         2,
         {0, 10, 200, 255, 4, 10, 200, 0, 8, 10, 100, 255, 0, 10, 100, 0},
         {3, 10, 150, 128}},
        {"four by two to two by one, each half apart",
         4,
         2,
         {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255,
          255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255},
         {255, 0, 0, 255, 0, 0, 255, 255}},
        {"an odd width leaves out its last column",
         3,
         1,
         {0, 0, 0, 0, 40, 40, 40, 40, 90, 90, 90, 90},
         {20, 20, 20, 20}},
        {"a line keeps its one row", 2, 1, {10, 20, 30, 40, 30, 40, 50, 60}, {20, 30, 40, 50}},
        {"a column keeps its one column", 1, 2, {10, 20, 30, 40, 30, 40, 50, 60}, {20, 30, 40, 50}},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(HalveTexels(c.pixels, c.width, c.height), ElementsAreArray(c.half)) << c.what;
    }
}

} // namespace
} // namespace ribbon::render
