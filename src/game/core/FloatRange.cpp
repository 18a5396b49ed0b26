/*
 * Reads a range from JSON, blends two ranges, draws from one and prints it.
 */
#include "game/core/FloatRange.h"

#include <fmt/format.h>

#include "engine/data/Json.h"
#include "engine/math/Random.h"

namespace ribbon {

FloatRange FloatRange::FromJson(const Json& json) {
    const auto ends = json.As<Vec2>();
    return {ends.x, ends.y};
}

FloatRange FloatRange::Lerp(FloatRange a, FloatRange b, float t) {
    // Each end is blended on its own: halfway from [0, 10] to [10, 30] lies [5, 20].
    return {ribbon::Lerp(a.min, b.min, t), ribbon::Lerp(a.max, b.max, t)};
}

float FloatRange::Random() const {
    return Rng().Range(min, max);
}

std::string FloatRange::ToString() const {
    return fmt::format("Min: {} Max: {}", min, max);
}

} // namespace ribbon
