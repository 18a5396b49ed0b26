#pragma once

#include <string>

#include "engine/math/Math.h"

namespace ribbon {

class Json;

/// Two ends to interpolate between; `min` need not be the lower one. Content writes it as [min, max].
struct FloatRange {
    float min = 0;
    float max = 0;

    static FloatRange FromJson(const Json& json);
    static FloatRange Lerp(FloatRange a, FloatRange b, float t);

    float Lerp(float t) const { return LerpUnclamped(Clamp01(t)); }
    float LerpUnclamped(float t) const { return min + (max - min) * t; }
    float GetInverseLerpValue(float value) const { return InverseLerp(min, max, value); }
    /// Maps a value of another range onto this one.
    float LerpRelativeToOtherRange(FloatRange other, float value) const {
        return Lerp(other.GetInverseLerpValue(value));
    }
    float Clamp(float value) const { return value < min ? min : std::min(value, max); }
    bool Contains(float value) const { return min <= value && value <= max; }
    float Random() const;

    FloatRange operator*(float factor) const { return {min * factor, max * factor}; }
    std::string ToString() const;
};

} // namespace ribbon
