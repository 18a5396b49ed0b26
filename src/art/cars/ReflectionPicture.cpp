#include "art/cars/ReflectionPicture.h"

#include "art/TexturePainter.h"

namespace ribbon::art {
namespace {

constexpr int kWidth = 256; // pixels
constexpr int kHeight = 128;
constexpr float kHorizon = 0.52f; ///< of the height from the top, where the skyline stands
constexpr int kTowers = 23;

Texture Paint() {
    TexturePainter painter(kWidth, kHeight);
    // The sky: pale and bright down to the horizon, then the grey of the road below it.
    painter.Gradient({0, 0}, {0, kHorizon}, Color::Hex(0x6FB6FF), Color::Hex(0xF4FAFF));
    painter.Gradient({0, kHorizon}, {0, 1}, Color::Hex(0x8A96B4), Color::Hex(0x5A6684));
    // Streaks of light across the sky, the bright bands that run over a glossy body.
    for (const auto& [y, thickness, alpha] : {std::tuple{0.1f, 0.04f, 0.7f},
                                              {0.24f, 0.02f, 0.9f},
                                              {0.36f, 0.06f, 0.6f},
                                              {0.75f, 0.03f, 0.5f},
                                              {0.9f, 0.05f, 0.35f}}) {
        painter.Shade(
            [&](Vec2 uv) {
                const float wave = y + 0.02f * std::sin(uv.x * 2 * kPi * 2);
                const float streak = Clamp01(1 - std::abs(uv.y - wave) / thickness);
                return Color(1, 1, 1, streak * streak * alpha * (0.6f + 0.4f * TileNoise({uv.x, 0.5f}, 6, 11)));
            },
            {0, y - thickness}, {1, y + thickness});
    }
    // A skyline of towers of several heights, their feet on the horizon, wrapping round at the sides.
    for (int tower = 0; tower < kTowers; ++tower) {
        const float left = float(tower) / kTowers + 0.01f * TileNoise({float(tower) / kTowers, 0.2f}, 8, 3);
        const float width = 0.018f + 0.03f * TileNoise({float(tower) / kTowers, 0.7f}, 8, 5);
        const float height = 0.08f + 0.22f * TileNoise({float(tower) / kTowers, 0.4f}, 8, 7);
        for (const float shift : {0.f, -1.f}) {
            painter.Rect({left + shift, kHorizon - height}, {left + width + shift, kHorizon + 0.02f},
                         Color::Hex(0x202A40, 0.9f));
        }
    }
    // A lit edge along the horizon, the last of the light off the road.
    painter.Rect({0, kHorizon + 0.01f}, {1, kHorizon + 0.03f}, Color::Hex(0xFFE9C0, 0.6f));
    return painter.Finish(true);
}

} // namespace

std::shared_ptr<const Texture> ReflectionPicture() {
    static const std::shared_ptr<const Texture> picture = std::make_shared<const Texture>(Paint());
    return picture;
}

} // namespace ribbon::art
