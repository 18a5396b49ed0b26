/*
 * Reads a curve from JSON, where a lone number becomes a single point, and evaluates it by finding
 * the two points around x.
 */
#include "engine/math/Curve.h"

#include "engine/data/Json.h"

namespace ribbon {

Curve Curve::FromJson(const Json& json) {
    if (json.IsNumber()) return {{0, json.As<float>()}};
    Curve curve;
    curve.points = json.As<std::vector<Vec2>>();
    if (!std::ranges::is_sorted(curve.points, {}, [](Vec2 point) { return point.x; })) {
        json.Fail("the points of a curve must be in rising order of x");
    }
    return curve;
}

float Curve::Evaluate(float x) const {
    if (points.empty()) return 0;
    // Strictly beyond x, so the two x never coincide below. Of points (1, 0) and (1, 5), x = 1
    // takes the later and gives 5.
    const auto after = std::ranges::find_if(points, [x](Vec2 point) { return point.x > x; });
    if (after == points.begin()) return points.front().y;
    if (after == points.end()) return points.back().y;
    const Vec2 before = *(after - 1);
    return Lerp(before.y, after->y, InverseLerp(before.x, after->x, x));
}

} // namespace ribbon
