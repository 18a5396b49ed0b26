#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/Math.h"

namespace ribbon {

class Json;

/// A function drawn through a few points: straight between them, level beyond the ends. Content writes it as
/// [[x, y], ...] with x rising, or as one number for a constant.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Vec2> points) : points(points) {}

    static Curve FromJson(const Json& json);

    float Evaluate(float x) const;
    const std::vector<Vec2>& Points() const { return points; }

private:
    std::vector<Vec2> points;
};

} // namespace ribbon
