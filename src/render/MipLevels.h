#pragma once

#include <cstdint>
#include <vector>

namespace ribbon::render {

/// The next smaller copy of a texture's pixels (RGBA bytes with straight alpha), half as wide and half as high and at
/// least one pixel each way, where every pixel is the mean of the two by two that it covers. Software GL makes these
/// for `glGenerateMipmap` by drawing each level through freshly compiled shaders, which made every new texture cost
/// tens of milliseconds; this is a plain loop over the pixels. An odd side leaves out its last column or row, and a
/// side of one pixel is averaged with itself.
std::vector<uint8_t> HalveTexels(const std::vector<uint8_t>& pixels, int width, int height);

} // namespace ribbon::render
