/*
 * Works out what colour and opacity one layer gives to a place on the car. ColorAt slides the
 * place by the slant, measures in metres how deep it lies within the layer's box, and multiplies
 * the cover of the box by that of the pattern. Most patterns in Coverage likewise reckon a signed
 * depth, above 0 within the shape, and leave it to Inside to soften the edge. Nothing is kept
 * between calls: the varied patterns draw on noise that depends on place and seed alone.
 */
#include "art/cars/SkinLayer.h"

#include "art/TexturePainter.h"

namespace ribbon::art {
namespace {

constexpr float kCarLength = 4.2f;  ///< metres, of the car that patterns are sized for
constexpr float kFlankHeight = 0.65f;
constexpr float kEdgeSoftness = 0.009f;
constexpr int kNoiseCells = 256; ///< enough that the noise never repeats on a car

/// The coverage of a place that lies `depth` metres inside an edge.
float Inside(float depth) {
    // An edge itself is half covered: with a softness of 0.009, cover runs from 0 at 4.5 mm
    // outside to 1 at 4.5 mm inside.
    return Clamp01(depth / kEdgeSoftness + 0.5f);
}

/// From 0 at whole numbers to 1 half-way between them.
float Zigzag(float t) {
    return 2 * std::abs(t - std::round(t));
}

float Noise(Vec2 cell, int seed, int octaves = 1) {
    return TileNoise(cell / float(kNoiseCells), kNoiseCells, uint32_t(seed), octaves);
}

/// `point` is in metres, and `share` is the place within the layer's box, from 0 to 1 each way.
float Coverage(const SkinLayer& layer, Vec2 point, Vec2 share) {
    const float size = layer.size;
    const float amount = layer.amount;
    const Vec2 cell = point / size;
    switch (layer.pattern) {
        case Pattern::Disc: return Inside((1 - glm::length(share * 2.f - 1.f)) * 0.2f);
        case Pattern::Chequer: {
            // Each wave changes sign at every whole cell, so the sign of their product picks
            // alternate squares, and the smaller of the two is the distance to the nearest edge.
            // Cell (0.5, 0.5) gives 0.5 and is covered; (1.5, 0.5) gives -0.5 and is clear.
            const Vec2 wave(Zigzag(cell.x / 2 + 0.25f) - 0.5f, Zigzag(cell.y / 2 + 0.25f) - 0.5f);
            return Inside(std::copysign(std::min(std::abs(wave.x), std::abs(wave.y)), wave.x * wave.y) * size);
        }
        // Zigzag climbs by 2 for each cell, so half the size turns its difference back into
        // metres.
        case Pattern::Chevrons: return Inside((amount - Zigzag(cell.x)) * size / 2);
        case Pattern::Flames: {
            const float lane = cell.y + 0.3f * std::sin(point.x * 7) * share.x;
            const float reach = Lerp(0.55f, 1.f, Noise({std::round(lane), 0}, layer.seed) * 1.3f);
            // On the middle of a lane the flame runs out to `reach`; half-way to the next it falls
            // back almost to 0.25. The root makes tips sharp and the gaps between them round.
            const float edge = 0.25f + (reach - 0.25f) * (1 - std::sqrt(Zigzag(lane) * (2 - Zigzag(lane))) * 0.98f);
            return Inside((edge - share.x) * 0.3f);
        }
        case Pattern::Bolt: {
            const float saw = glm::fract(cell.x);
            // The path climbs over the first 85 % of a repeat and drops back over the last 15 %,
            // between 0.225 and 0.775 of the box's height.
            const float path = 0.5f + (Zigzag(saw < 0.85f ? saw / 1.7f : 0.5f + (saw - 0.85f) / 0.3f) - 0.5f) * 0.55f;
            return Inside((amount * (0.15f + share.x) / 2 - std::abs(share.y - path)) * 0.5f);
        }
        case Pattern::Blotches: return Inside((amount - Noise(cell * Vec2(0.7f, 1.2f), layer.seed, 2)) * size);
        case Pattern::Clouds: return glm::smoothstep(1 - amount - 0.1f, 1 - amount + 0.3f, Noise(cell, layer.seed, 2));
        case Pattern::Veins: return Inside((amount - std::abs(Noise(cell, layer.seed, 2) - 0.5f)) * size);
        case Pattern::Claws: {
            const float sway = Noise(cell * 0.9f, layer.seed);
            // Subtracting 0.15 closes a stripe wherever the noise is low, so that claws taper and
            // break off.
            return Inside((amount * 2 * Noise(cell * Vec2(1, 0.6f), layer.seed + 1) - 0.15f - Zigzag(cell.x + sway)) * size / 2);
        }
        case Pattern::Scales: {
            const float row = std::floor(cell.x * 2);
            // Every other row is shifted by half a cell, so that its arcs start between those of
            // its neighbours.
            const Vec2 offset(cell.x - row / 2, Zigzag(cell.y + row / 2) / 2);
            return Inside((amount / 2 - std::abs(glm::length(offset) - 0.47f)) * size);
        }
        case Pattern::Circuit: {
            // Level tracks that now and then step over to the next lane.
            const float lane = cell.y + std::clamp(Zigzag(cell.x / 9) * 4.5f - 1.75f, 0.f, 1.f);
            // Each lane is cut into stretches of four cells, staggered from lane to lane, and some
            // are left blank.
            const bool laid = Noise({std::round(lane), std::floor(cell.x / 4 + std::round(lane) * 0.4f)}, layer.seed) > 0.3f;
            return laid ? Inside((amount - Zigzag(lane)) * size / 2) : 0;
        }
        case Pattern::Stars: {
            const Vec2 corner = glm::floor(cell);
            const Vec2 star = 0.15f + 0.7f * Vec2(Noise(corner, layer.seed), Noise(corner, layer.seed + 1));
            return Inside((amount * Noise(corner, layer.seed + 2) - glm::distance(cell - corner, star)) * size);
        }
        default: return 1;
    }
}

} // namespace

Color SkinLayer::ColorAt(Vec2 place, SkinArea area) const {
    place.x -= slant * place.y;
    const Vec2 metres(kCarLength, area == SkinArea::Side ? kFlankHeight : 1);
    const Vec2 min(along[0], across[0]);
    const Vec2 max(along[1], across[1]);
    // Negative outside the box, on whichever axis the place has left it.
    const Vec2 depth = glm::min(place - min, max - place) * metres;
    const Vec2 share = glm::clamp((place - min) / (max - min), 0.f, 1.f);

    float cover = Inside(depth.y);
    // A fade has no far edge: past the end of `along` its share stays 1. Flames are not cut
    // either, since their own shape ends them and they stay solid before the start.
    if (pattern == Pattern::Fade) {
        cover *= glm::smoothstep(0.f, 1.f, share.x);
    } else if (pattern != Pattern::Flames) {
        cover *= Inside(depth.x);
    }
    return color.WithAlpha(cover > 0 ? color.a * cover * Coverage(*this, place * metres, share) : 0);
}

void SkinLayer::Describe(Fields& fields) {
    fields("pattern", pattern).Required("color", color)("areas", areas)("along", along)("across", across);
    fields("slant", slant)("size", size)("amount", amount)("seed", seed);
    // ColorAt divides by the size and by the length of both ranges, so none of these may be 0.
    fields.Check(size > 0 && along[0] < along[1] && across[0] < across[1], "must have a size and rising ranges");
}

} // namespace ribbon::art
