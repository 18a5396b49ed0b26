/*
 * Averages blocks of two by two RGBA texels channel by channel into a new, tightly packed image,
 * which can be passed in again for the next level.
 */
#include "render/MipLevels.h"

#include <algorithm>

namespace ribbon::render {

std::vector<uint8_t> HalveTexels(const std::vector<uint8_t>& pixels, int width, int height) {
    constexpr int kChannels = 4;
    const int halfWidth = std::max(1, width / 2);
    const int halfHeight = std::max(1, height / 2);
    std::vector<uint8_t> half(size_t(halfWidth) * size_t(halfHeight) * kChannels);
    for (int y = 0; y < halfHeight; ++y) {
        const uint8_t* rowA = &pixels[size_t(std::min(2 * y, height - 1)) * size_t(width) * kChannels];
        const uint8_t* rowB = &pixels[size_t(std::min(2 * y + 1, height - 1)) * size_t(width) * kChannels];
        uint8_t* out = &half[size_t(y) * size_t(halfWidth) * kChannels];
        for (int x = 0; x < halfWidth; ++x) {
            const int left = std::min(2 * x, width - 1) * kChannels;
            // With a width of 1, 2 * x + 1 would lie past the row's end, so it is held at column
            // 0.
            const int right = std::min(2 * x + 1, width - 1) * kChannels;
            for (int c = 0; c < kChannels; ++c) {
                // The bytes add up as int, to 1020 at most, and the 2 added before dividing turns
                // a sum of 7 into 2.
                const int sum = rowA[left + c] + rowA[right + c] + rowB[left + c] + rowB[right + c];
                out[x * kChannels + c] = uint8_t((sum + 2) / 4); // rounded to the nearest
            }
        }
    }
    return half;
}

} // namespace ribbon::render
