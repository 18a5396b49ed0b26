#pragma once

#include <span>

#include "engine/graphics/Texture.h"
#include "engine/math/Color.h"

namespace ribbon::art {

/// Smooth noise from 0 to 1 with `cells` bumps across the unit square, which repeats without a seam. Each further
/// octave adds detail of half the size.
float TileNoise(Vec2 uv, int cells, uint32_t seed = 0, int octaves = 1);

/// Paints a texture in layers with smooth edges. Every place and size is in texture coordinates, 0 to 1, and a colour's
/// alpha says how much of what lies below it covers.
class TexturePainter {
public:
    TexturePainter(int width, int height, Color background = {0, 0, 0, 0});

    TexturePainter& Fill(Color color);
    /// Level before `from` and beyond `to`.
    TexturePainter& Gradient(Vec2 from, Vec2 to, Color fromColor, Color toColor);
    TexturePainter& Rect(Vec2 min, Vec2 max, Color color);
    /// With round ends.
    TexturePainter& Line(Vec2 from, Vec2 to, float thickness, Color color);
    /// `softness` is the share of the radius over which it fades out.
    TexturePainter& Disc(Vec2 center, float radius, Color color, float softness = 0);
    TexturePainter& Polygon(std::span<const Vec2> corners, Color color);
    /// Clouds of a colour, from none of it to all of it.
    TexturePainter& Noise(int cells, Color color, uint32_t seed = 0, int octaves = 1);

    /// Lays `colorAt(uv)` over every pixel between two corners.
    template <class ColorAt>
    TexturePainter& Shade(const ColorAt& colorAt, Vec2 min = Vec2(0), Vec2 max = Vec2(1)) {
        const glm::ivec2 first = glm::max(glm::ivec2(glm::floor(min * Vec2(size))), 0);
        const glm::ivec2 end = glm::min(glm::ivec2(glm::ceil(max * Vec2(size))), size);
        for (int y = first.y; y < end.y; ++y) {
            for (int x = first.x; x < end.x; ++x) Cover(x, y, colorAt((Vec2(x, y) + 0.5f) / Vec2(size)));
        }
        return *this;
    }

    Texture Finish(bool repeats = true) const;

private:
    void Cover(int x, int y, Color color);
    /// The share of a pixel that lies inside an edge which its centre is `depth` inside of.
    float Coverage(float depth) const { return Clamp01(depth * float(std::max(size.x, size.y)) + 0.5f); }
    Vec2 PixelSize() const { return 1.f / Vec2(size); }

    glm::ivec2 size;
    std::vector<Color> pixels;
};

} // namespace ribbon::art
