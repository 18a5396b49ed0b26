/*
 * Paints a picture in float colours and turns it into bytes at the end. Each shape is a function
 * from a texture coordinate to a colour, which it hands to Shade, mostly along with the box that
 * the shape can touch. Edges are softened by scaling the colour's alpha by how much of a pixel is
 * covered, and Cover blends such a colour over what lies below, so later shapes lie on top of
 * earlier ones.
 */
#include "art/TexturePainter.h"

namespace ribbon::art {
namespace {

float LatticeValue(int x, int y, int cells, uint32_t seed) {
    // Most lattices are a power of two wide, which wraps without a division: noise is most of a skin's cost.
    const bool isPowerOfTwo = (cells & (cells - 1)) == 0;
    const auto wrap = [cells, isPowerOfTwo](int i) {
        // Both ways bring a negative index back into range: -1 becomes 7 of 8 cells, and 5 of 6.
        return uint32_t(isPowerOfTwo ? i & (cells - 1) : (i % cells + cells) % cells);
    };
    // Without the 1 added to the seed, the point (0, 0) of seed 0 would hash to 0.
    uint32_t bits = wrap(x) * 0x8DA6B343 + wrap(y) * 0xD8163841 + (seed + 1) * 0xCB1AB31F;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6D;
    bits = (bits ^ bits >> 12) * 0x297A2D39;
    // The top 24 bits fit a float exactly, so the value is at least 0 and stays below 1.
    return float(bits >> 8) * 0x1p-24f;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float lengthSquared = glm::dot(along, along);
    // A segment without length counts as its starting point, which avoids a division by zero.
    const float t = lengthSquared > 0 ? glm::dot(point - from, along) / lengthSquared : 0;
    return glm::distance(point, Lerp(from, to, t));
}

} // namespace

float TileNoise(Vec2 uv, int cells, uint32_t seed, int octaves) {
    float sum = 0;
    float weights = 0;
    // Each octave has twice the cells, half the weight and another seed. Three octaves weigh 1,
    // 0.5 and 0.25, and dividing by their sum of 1.75 keeps the result from 0 to 1. At least one
    // octave is needed, or this divides zero by zero.
    for (float weight = 1; octaves-- > 0; weight /= 2, cells *= 2, ++seed) {
        const Vec2 place = uv * float(cells);
        const glm::ivec2 cell(glm::floor(place));
        const Vec2 t = glm::smoothstep(Vec2(0), Vec2(1), place - Vec2(cell));
        const auto row = [&](int y) {
            return Lerp(LatticeValue(cell.x, y, cells, seed), LatticeValue(cell.x + 1, y, cells, seed), t.x);
        };
        sum += weight * Lerp(row(cell.y), row(cell.y + 1), t.y);
        weights += weight;
    }
    return sum / weights;
}

TexturePainter::TexturePainter(int width, int height, Color background)
    : size(width, height), pixels(size_t(width) * height, background) {}

TexturePainter& TexturePainter::Fill(Color color) {
    return Shade([&](Vec2) { return color; });
}

TexturePainter& TexturePainter::Gradient(Vec2 from, Vec2 to, Color fromColor, Color toColor) {
    // Scaled so that the dot product below is 0 at `from` and 1 at `to`, which must therefore
    // differ. From (0, 0) to (0, 0.5) the slope is (0, 2), and a v of 0.25 lies halfway.
    const Vec2 slope = (to - from) / glm::dot(to - from, to - from);
    return Shade([&](Vec2 uv) { return Lerp(fromColor, toColor, glm::dot(uv - from, slope)); });
}

TexturePainter& TexturePainter::Rect(Vec2 min, Vec2 max, Color color) {
    const auto covered = [&](Vec2 uv) {
        const Vec2 overlap = glm::min(max, uv + PixelSize() / 2.f) - glm::max(min, uv - PixelSize() / 2.f);
        // Held at 0 on each axis, since two negative overlaps would multiply to a positive cover.
        const Vec2 share = glm::max(overlap / PixelSize(), 0.f);
        return color.WithAlpha(color.a * share.x * share.y);
    };
    return Shade(covered, min, max);
}

TexturePainter& TexturePainter::Line(Vec2 from, Vec2 to, float thickness, Color color) {
    // One pixel more than the line itself leaves room for its softened edge.
    const Vec2 margin = thickness / 2 + PixelSize();
    const auto covered = [&](Vec2 uv) {
        return color.WithAlpha(color.a * Coverage(thickness / 2 - DistanceToSegment(uv, from, to)));
    };
    return Shade(covered, glm::min(from, to) - margin, glm::max(from, to) + margin);
}

TexturePainter& TexturePainter::Disc(Vec2 center, float radius, Color color, float softness) {
    const Vec2 margin = radius + PixelSize();
    const auto covered = [&](Vec2 uv) {
        const float depth = radius - glm::distance(uv, center);
        return color.WithAlpha(color.a *
                               (softness > 0 ? glm::smoothstep(0.f, radius * softness, depth) : Coverage(depth)));
    };
    return Shade(covered, center - margin, center + margin);
}

TexturePainter& TexturePainter::Polygon(std::span<const Vec2> corners, Color color) {
    Vec2 min(1);
    Vec2 max(0);
    for (const Vec2 corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    const auto covered = [&](Vec2 uv) {
        float distance = kInfinity;
        bool inside = false;
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vec2 a = corners[i];
            const Vec2 b = corners[(i + 1) % corners.size()];
            distance = std::min(distance, DistanceToSegment(uv, a, b));
            // Counts the edges crossed on the way toward +x; an odd number means inside. Taking
            // one end as above and the other as not counts a shared corner once and passes over
            // level edges, which would divide by zero.
            if ((a.y > uv.y) != (b.y > uv.y) && uv.x < Lerp(a.x, b.x, InverseLerp(a.y, b.y, uv.y))) inside = !inside;
        }
        return color.WithAlpha(color.a * Coverage(inside ? distance : -distance));
    };
    return Shade(covered, min - PixelSize(), max + PixelSize());
}

TexturePainter& TexturePainter::Noise(int cells, Color color, uint32_t seed, int octaves) {
    return Shade([&](Vec2 uv) { return color.WithAlpha(color.a * TileNoise(uv, cells, seed, octaves)); });
}

Texture TexturePainter::Finish(bool repeats) const {
    Texture texture{.width = size.x, .height = size.y, .repeats = repeats};
    // Written in place and rounded by hand: a skin's quarter of a million bytes, each appended in turn and rounded
    // by a call, took a seventh of its painting.
    texture.pixels.resize(pixels.size() * 4);
    uint8_t* out = texture.pixels.data();
    for (const Color& pixel : pixels) {
        // Clamped first, as a float outside a byte's range has no defined conversion. Adding 0.5
        // rounds to the nearest: 0.5 becomes 128.
        for (const float channel : {pixel.r, pixel.g, pixel.b, pixel.a})
            *out++ = uint8_t(Clamp01(channel) * 255 + 0.5f);
    }
    return texture;
}

void TexturePainter::Cover(int x, int y, Color color) {
    if (color.a <= 0) return; // it would leave the pixel as it is
    Color& below = pixels[size_t(y) * size.x + x];
    // Half-clear over half-clear gives an alpha of 0.75, of which the new colour's share is two
    // thirds. Over a fully clear pixel that share is 1, so the hidden colour there does not show
    // through.
    const float alpha = color.a + below.a * (1 - color.a);
    // A pixel that stays clear takes the colour all the same, so that filtering draws no dark fringe from it.
    below = Lerp(below, color, alpha > 0 ? color.a / alpha : 1).WithAlpha(alpha);
}

} // namespace ribbon::art
