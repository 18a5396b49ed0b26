#pragma once

#include <functional>
#include <optional>

#include "engine/spline/Spline.h"

namespace ribbon {

class Node;

/// Operations for making and tidying splines. Each changes only what it names and keeps the rest of every point.
namespace SplineTools {

/// Casts a ray without end and answers with the normal of the surface that it meets.
using SurfaceProbe = std::function<std::optional<Vec3>(Vec3 origin, Vec3 direction)>;

/// A point at each child of `markers`, with the normal of the surface under it, or none.
void CreateSpline(Spline& spline, const Node& markers, const SurfaceProbe& probe);
/// Moves the points to their markers and probes them again, except those whose marker is switched off.
void CreateAndUpdate(Spline& spline, const Node& markers, const SurfaceProbe& probe);
/// Probes every point's normal again from its marker.
void ChangeNormal(Spline& spline, const Node& markers, const SurfaceProbe& probe);

struct Circle {
    int numberOfPoints = 36;
    float radius = 5;
};

/// A ring that leaves a gap of `gapAngle` degrees and rises in a hump of `height`. Its normals point to the origin.
void CreateCircleWithGap3D(Spline& spline, Circle circle, Vec3 startPos, float height = 2, float gapAngle = 30);
/// A level ring whose normals point to its centre.
void CreateCustomStartCircle(Spline& spline, Circle circle, Vec3 startPoint);
/// Two level rings, one after the other.
void CreateDoubleCircle(Spline& spline, Circle circle, Vec3 center1, Vec3 center2);

void ReversePoints(Spline& spline);
/// Moves the whole spline so that it starts at the origin.
void ResetPoint(Spline& spline);
/// Draws every inner point halfway to the middle of its neighbours.
void RelaxSpline(Spline& spline);
/// Points every inner normal along z.
void RelaxNormal(Spline& spline);
/// Blends each normal of a range toward those of its neighbours, the nearer counting for more. An `endIndex` of -1 is
/// the last point.
void SmoothNormals(Spline& spline, int startIndex, int endIndex, float strength);

} // namespace SplineTools
} // namespace ribbon
