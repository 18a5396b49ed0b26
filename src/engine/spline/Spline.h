#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Math.h"

namespace ribbon {

/// A point that a spline passes through.
struct SplinePoint {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    float size = 1;
};

/// One place on a spline, with the frame there: x across, y along `up`, z along `forward`.
struct SplineSample {
    Vec3 position{0};
    Vec3 up{0};
    Vec3 forward{0};
    float size = 0;
    double percent = 0; ///< the share of the spline's length that lies behind it, 0 to 1

    Vec3 Right() const { return glm::cross(up, forward); }
    Quat Rotation() const { return LookRotation(forward, up); }
    Vec3 TransformPoint(Vec3 local) const { return position + Right() * local.x + up * local.y + forward * local.z; }
    Vec3 InverseTransformPoint(Vec3 world) const {
        const Vec3 away = world - position;
        return {glm::dot(away, Right()), glm::dot(away, up), glm::dot(away, forward)};
    }
};

/// A smooth line through points, in world space: the middle of a road, the path of a hazard. Percents are shares of
/// its length, so travelling and measuring cost nothing.
class Spline {
public:
    Spline() = default;
    /// Each stretch between two points is rounded into `subdivisions` straight steps; dense points need only one.
    explicit Spline(std::vector<SplinePoint> points, int subdivisions = 8);

    const std::vector<SplinePoint>& Points() const { return points; }
    void SetPoints(std::vector<SplinePoint> value);

    float Length() const { return length; }
    float CalculateLength(double from = 0, double to = 1) const { return float(std::abs(to - from) * length); }
    /// The percent reached `distance` metres further on. It stops at the end, and a negative distance goes nowhere.
    double Travel(double from, float distance) const;

    SplineSample Evaluate(double percent) const;
    /// The nearest place. It moves evenly as the position does, even far to the side of a bend, and its percent is
    /// exactly 0 or 1 beyond an end.
    SplineSample Project(Vec3 position) const;
    /// Holds every place that `Evaluate` and `Project` give, so that a search among many lines can pass one by.
    const Bounds& Extent() const { return extent; }

private:
    /// A ball round a run of steps, by which a projection skips nearly all of the line; and one round a run of those
    /// balls, by which it skips most of them on a line kilometres long.
    struct Reach {
        Vec3 center;
        float radius;
    };
    /// From a sample to the next, kept side by side for the search of the nearest.
    struct Step {
        Vec3 from;
        Vec3 along;
        float lengthSquared; ///< of `along`, never quite 0
    };

    void Resample();
    void MeasureReaches();
    size_t NearestStep(Vec3 position) const;
    SplineSample Between(size_t step, float t) const;

    std::vector<SplinePoint> points;
    int subdivisions = 8;
    std::vector<SplineSample> samples;
    std::vector<Step> steps; ///< one fewer than the samples
    std::vector<Reach> reaches;
    std::vector<Reach> reachGroups; ///< each holds `kReachesPerGroup` reaches and their steps
    Bounds extent;
    float length = 0;
};

} // namespace ribbon
