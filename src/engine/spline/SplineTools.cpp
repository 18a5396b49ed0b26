/*
 * Builds and edits splines by preparing a whole list of points and handing it over in one
 * `SetPoints`. The makers fill a fresh list from markers or ring geometry. The editors go through
 * `Edit`, which changes a copy, so the spline still shows its old points meanwhile.
 */
#include "engine/spline/SplineTools.h"

#include "engine/scene/Node.h"

namespace ribbon::SplineTools {
namespace {

using Points = std::vector<SplinePoint>;

template <class Change>
void Edit(Spline& spline, const Change& change) {
    Points points = spline.Points();
    change(points);
    spline.SetPoints(std::move(points));
}

template <class Change>
void EditByMarkers(Spline& spline, const Node& markers, const Change& change) {
    Edit(spline, [&](Points& points) {
        // Points and markers pair up by index until the shorter list ends: with 5 points and 3
        // markers, the last 2 points stay as they are.
        for (size_t i = 0; i < std::min(points.size(), markers.Children().size()); ++i) {
            change(points[i], *markers.Children()[i]);
        }
    });
}

Vec3 NormalUnder(const Node& marker, const SurfaceProbe& probe, Vec3 fallback) {
    // Starting one up vector above the marker lets the ray meet a surface on which the marker
    // itself lies.
    return probe(marker.Position() + marker.Up(), -marker.Up()).value_or(fallback);
}

/// The direction from a ring's centre to its point `index`, when `steps` of them make up `degrees`.
Vec3 Outward(int index, int steps, float degrees = 360) {
    const float angle = glm::radians(float(index) * degrees / float(steps));
    return {std::cos(angle), 0, std::sin(angle)};
}

} // namespace

void CreateSpline(Spline& spline, const Node& markers, const SurfaceProbe& probe) {
    Points points;
    for (const auto& marker : markers.Children()) {
        points.push_back({marker->Position(), NormalUnder(*marker, probe, Vec3(0))});
    }
    spline.SetPoints(std::move(points));
}

void CreateAndUpdate(Spline& spline, const Node& markers, const SurfaceProbe& probe) {
    EditByMarkers(spline, markers, [&](SplinePoint& point, const Node& marker) {
        // A switched-off marker leaves its point whole. Otherwise the size becomes 1.5 as well,
        // and a probe that meets nothing keeps the old normal.
        if (marker.IsActive()) point = {marker.Position(), NormalUnder(marker, probe, point.normal), 1.5f};
    });
}

void ChangeNormal(Spline& spline, const Node& markers, const SurfaceProbe& probe) {
    EditByMarkers(spline, markers, [&](SplinePoint& point, const Node& marker) {
        point.normal = NormalUnder(marker, probe, point.normal);
    });
}

void CreateCircleWithGap3D(Spline& spline, Circle circle, Vec3 startPos, float height, float gapAngle) {
    const int count = circle.numberOfPoints;
    // The arc is cut into `count - 1` steps so that both its ends border the gap, and a single
    // point would divide by zero. With 36 points and a gap of 30, a step is 330 / 35, about 9.4
    // degrees.
    if (count < 2) throw std::invalid_argument("a ring with a gap needs at least two points");
    Points points;
    for (int i = 0; i < count; ++i) {
        const Vec3 position = startPos + Outward(i, count - 1, 360 - gapAngle) * circle.radius +
                              kUp * height * std::sin(kPi * float(i) / float(count));
        points.push_back({position, -Normalized(position)});
    }
    spline.SetPoints(std::move(points));
}

void CreateCustomStartCircle(Spline& spline, Circle circle, Vec3 startPoint) {
    Points points;
    for (int i = 0; i < circle.numberOfPoints; ++i) {
        // Dividing by the full count stops one step short of the start: 36 points end at 350
        // degrees, not on a duplicate of the first.
        const Vec3 outward = Outward(i, circle.numberOfPoints);
        points.push_back({startPoint + outward * circle.radius, -outward});
    }
    spline.SetPoints(std::move(points));
}

void CreateDoubleCircle(Spline& spline, Circle circle, Vec3 center1, Vec3 center2) {
    Points points;
    for (const Vec3 center : {center1, center2}) {
        for (int i = 0; i < circle.numberOfPoints; ++i) {
            points.push_back({center + Outward(i, circle.numberOfPoints) * circle.radius, kUp});
        }
    }
    spline.SetPoints(std::move(points));
}

void ReversePoints(Spline& spline) {
    Edit(spline, [](Points& points) { std::ranges::reverse(points); });
}

void ResetPoint(Spline& spline) {
    Edit(spline, [&](Points& points) {
        // The offset comes from the spline, not the copy, whose first point is zero after the
        // first turn and would leave the rest unmoved.
        for (SplinePoint& point : points) point.position -= spline.Points().front().position;
    });
}

void RelaxSpline(Spline& spline) {
    Edit(spline, [](Points& points) {
        for (size_t i = 1; i + 1 < points.size(); ++i) {
            // This works in place, so a point sees its predecessor already moved: heights 0, 4, 0,
            // 0 become 0, 2, 0.5, 0.
            points[i].position =
                Lerp(points[i].position, (points[i - 1].position + points[i + 1].position) / 2.f, 0.5f);
        }
    });
}

void RelaxNormal(Spline& spline) {
    Edit(spline, [](Points& points) {
        for (size_t i = 1; i + 1 < points.size(); ++i) points[i].normal = kForward;
    });
}

void SmoothNormals(Spline& spline, int startIndex, int endIndex, float strength) {
    const int last = int(spline.Points().size()) - 1;
    if (last < 2) return;
    const int from = std::clamp(startIndex, 0, last);
    // An end before the start is raised to it, so a range of 7 to 3 smooths just point 7.
    const int to = std::clamp(endIndex == -1 ? last : endIndex, from, last);
    Edit(spline, [&](Points& points) {
        for (int i = from; i <= to; ++i) {
            Vec3 sum(0);
            float weights = 0;
            for (const int neighbour : {i - 1, i + 1}) {
                if (neighbour < 0 || neighbour > last) continue;
                // Distances of 1 and 3 weigh about 3 to 1. The small addend keeps coincident
                // points from dividing by zero.
                const float weight = 1 / (glm::distance(points[i].position, points[neighbour].position) + 0.0001f);
                sum += points[neighbour].normal * weight;
                weights += weight;
            }
            points[i].normal = Lerp(points[i].normal, Normalized(sum / weights), strength);
        }
    });
}

} // namespace ribbon::SplineTools
