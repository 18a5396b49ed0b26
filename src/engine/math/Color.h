#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace ribbon {

/// A colour as it is shown (sRGB), each channel from 0 to 1. Content writes it as "#rrggbb" or "#rrggbbaa".
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    /// Darker below 1, lighter above; as opaque as before.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }

    Vec3 Rgb() const { return {r, g, b}; }
    Vec4 Rgba() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;
};

inline Color Lerp(const Color& from, const Color& to, float t) {
    const Vec4 mixed = Lerp(from.Rgba(), to.Rgba(), t);
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

} // namespace ribbon
