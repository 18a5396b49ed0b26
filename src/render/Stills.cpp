/*
 * Takes a still from its enlarged drawing to a file: the scale is chosen by the longer side,
 * Develop averages each block of scale x scale texels into one pixel, and WritePng stores the
 * result.
 */
#include "render/Stills.h"

#include <fmt/format.h>
#include <png.h>

#include "engine/math/Math.h"

namespace ribbon::render {

int SupersamplingFor(int width, int height) {
    const int longest = std::max(width, height);
    return longest <= 512 ? 3 : longest <= 2048 ? 2 : 1;
}

Texture Develop(const Texture& drawn, int scale) {
    // Whole divisions: texels beyond the last full block at the right and bottom are left out.
    Texture picture{drawn.width / scale, drawn.height / scale, {}, false};
    picture.pixels.reserve(drawn.pixels.size() / scale / scale);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            glm::ivec4 sum(0);
            for (int row = y * scale; row < (y + 1) * scale; ++row) {
                const uint8_t* texel = &drawn.pixels[(static_cast<size_t>(row) * drawn.width + x * scale) * 4];
                for (int i = 0; i < scale; ++i, texel += 4) sum += glm::ivec4(texel[0], texel[1], texel[2], texel[3]);
            }
            // Added light covers nothing, so over a clear background it needs an alpha to be seen by.
            const int alpha = std::max({sum.r, sum.g, sum.b, sum.a});
            // At scale 2 a block summing to red 200 and alpha 400 gives red 200 * 255 / 400 = 127
            // and alpha 400 / 4 = 100.
            for (int i = 0; i < 3; ++i) picture.pixels.push_back(alpha > 0 ? sum[i] * 255 / alpha : 0);
            picture.pixels.push_back(alpha / (scale * scale));
        }
    }
    return picture;
}

void WritePng(const Texture& picture, const std::string& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = picture.width;
    image.height = picture.height;
    image.format = PNG_FORMAT_RGBA;
    // The zero stride tells libpng that the rows are tightly packed.
    if (!png_image_write_to_file(&image, file.c_str(), 0, picture.pixels.data(), 0, nullptr)) {
        throw std::runtime_error(fmt::format("{}: {}", file, image.message));
    }
}

} // namespace ribbon::render
