#pragma once

#include "engine/spline/Spline.h"

namespace ribbon {

/// A stretch of road of one width.
struct LevelPieceData {
    Spline roadSpline;  ///< its middle
    float roadWith = 0; ///< metres that a car may steer to either side of the middle

    float GetLenght() const { return roadSpline.Length(); }
    Vec3 GetStartPos() const { return roadSpline.Points().front().position; }
    Vec3 GetEndPos() const { return roadSpline.Points().back().position; }
    SplineSample GetEndSample() const { return roadSpline.Evaluate(1); }
};

/// A place on a track.
struct RoadProjectData {
    SplineSample splineSample;
    const LevelPieceData* levelPieceData = nullptr;
    int index = 0; ///< of that piece
};

} // namespace ribbon
