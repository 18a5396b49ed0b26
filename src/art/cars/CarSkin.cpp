/*
 * Paints a car's skin into one texture and tells the car's vertices where to read it. Each area
 * has a strip of the height, while u runs from nose to tail. PaintSkin turns texture coordinates
 * back into places on the car and SkinCoordinates does the reverse, so both must share the same
 * strips, margin and range. Loading wraps the painted texture in a cached material.
 */
#include "art/cars/CarSkin.h"

#include "art/KeptTextures.h"
#include "art/TexturePainter.h"
#include "art/cars/SkinLayer.h"
#include "engine/data/Resources.h"

namespace ribbon::art {
namespace {

constexpr int kWidth = 512;
constexpr int kHeight = 384;
// The nose is 0 and the tail 1. The room beyond them holds the ends that CarBuilder::Paint folds
// out, so the nose falls at u = 0.16 / 1.32, about 0.12.
constexpr Vec2 kAlongRange{-0.16f, 1.16f};
constexpr float kMargin = 0.012f; ///< of the texture's height, kept round each area against bleeding

/// The strip of the texture that an area takes, as its first and last v.
Vec2 StripOf(SkinArea area) {
    // Indexed by the value of the area, so the order of SkinArea matters. At 384 rows the edges
    // fall on whole rows: 144, 264 and 360.
    constexpr std::array kEdges{0.f, 0.375f, 0.6875f, 0.9375f, 1.f};
    return {kEdges[int(area)], kEdges[int(area) + 1]};
}

struct SkinDescription {
    Color color;
    Color accent = Color::Hex(0x20232c); ///< of wings, mirrors and other kit
    float reflectivity = 0.27f;
    float metallic = 0.5f;
    Color emissive{0, 0, 0, 1};
    std::vector<SkinLayer> layers;

    void Describe(Fields& fields) {
        fields.Required("color", color)("accent", accent)("reflectivity", reflectivity)("metallic", metallic);
        fields("emissive", emissive)("layers", layers);
    }
};

Texture PaintSkin(const SkinDescription& skin) {
    TexturePainter painter(kWidth, kHeight, skin.color);
    // Laid before the layers, so a layer that lists Accent among its areas covers this colour as
    // well.
    painter.Rect({0, StripOf(SkinArea::Accent)[0]}, {1, 1}, skin.accent);
    for (const SkinLayer& layer : skin.layers) {
        for (const SkinArea area : layer.areas) {
            const Vec2 strip = StripOf(area);
            const auto colorAt = [&](Vec2 uv) {
                const float across = InverseLerp(strip[0] + kMargin, strip[1] - kMargin, uv.y);
                return layer.ColorAt({Lerp(kAlongRange[0], kAlongRange[1], uv.x), across}, area);
            };
            // Most layers are narrow stripes or patches, which need only their own rows and columns.
            const auto row = [&](float across) {
                // The margins are painted too, but the clamp keeps a layer from spilling into the
                // next area's strip.
                return std::clamp(glm::mix(strip[0] + kMargin, strip[1] - kMargin, across), strip[0], strip[1]);
            };
            Vec2 columns{0, 1};
            // A slant widens the reach on the side it leans to. For along 0.4 to 0.5 and a slant
            // of 0.1, the reach is 0.38 to 0.62, which is u 0.41 to 0.59, or about 93 of 512
            // columns. Fade and Flames take the full width.
            if (layer.pattern != Pattern::Fade && layer.pattern != Pattern::Flames) {
                const Vec2 reach =
                    layer.along + Vec2(std::min(layer.slant, 0.f), std::max(layer.slant, 0.f)) + Vec2(-0.02f, 0.02f);
                columns = glm::clamp(Vec2(InverseLerp(kAlongRange[0], kAlongRange[1], reach[0]),
                                          InverseLerp(kAlongRange[0], kAlongRange[1], reach[1])),
                                     0.f, 1.f);
            }
            painter.Shade(colorAt, {columns[0], row(layer.across[0] - 0.1f)},
                          {columns[1], row(layer.across[1] + 0.1f)});
        }
    }
    return painter.Finish(false);
}

} // namespace

Vec2 SkinCoordinates(SkinArea area, Vec2 place) {
    const Vec2 strip = StripOf(area);
    // Accent panels all read one point, so they have a single colour wherever they sit on the car.
    if (area == SkinArea::Accent) return {0.5f, strip[1] - kMargin};
    return {InverseLerp(kAlongRange[0], kAlongRange[1], place.x),
            Lerp(strip[0] + kMargin, strip[1] - kMargin, place.y)};
}

std::shared_ptr<const Material> LoadSkin(const std::string& path) {
    return Content().Cached<Material>(path, [&] {
        // The raw description is kept beside the parsed skin because its dump is part of the
        // texture's key: an edited skin at the same path gets a different key.
        const Json description = Content().Read(path);
        const auto skin = description.As<SkinDescription>();
        // Rivals are dressed anew for every race, from more skins than memory would hold at once.
        Texture texture = KeptOrPainted("skin|" + path + '|' + description.Dump(), [&] { return PaintSkin(skin); });
        return Material{.shading = Shading::Glossy,
                        .emissive = skin.emissive,
                        .texture = std::make_shared<const Texture>(std::move(texture)),
                        .reflectivity = skin.reflectivity,
                        .metallic = skin.metallic};
    });
}

} // namespace ribbon::art
