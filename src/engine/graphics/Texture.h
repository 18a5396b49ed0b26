#pragma once

#include <cstdint>
#include <vector>

namespace ribbon {

/// A picture in memory: RGBA bytes with straight alpha, row by row from v = 0. Shared as a constant, like a mesh.
struct Texture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
    bool repeats = true;
    bool smooth = true; ///< filtered; a flat pattern draws faster without
};

} // namespace ribbon
