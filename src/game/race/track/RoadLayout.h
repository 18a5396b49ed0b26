#pragma once

#include "engine/spline/Spline.h"
#include "game/race/track/TrackFile.h"

namespace ribbon {

/// Metres from the middle of the road to the inner face of a barrier, beyond the half-width.
inline constexpr float kShoulder = 2.5f;
/// Metres from the inner face of a barrier to its outer face, as it is seen.
inline constexpr float kBarrierDepth = 0.8f;

/// One cross-section of the road, every two metres or so.
struct RoadRow {
    Vec3 position{0}; ///< of the middle of the road's surface
    Vec3 forward{0, 0, 1};
    Vec3 up{0, 1, 0};
    Vec3 heading{0, 0, 1}; ///< the way it runs over the ground; in a loop, the way the loop runs
    float distance = 0;    ///< metres from the start of the road, the gaps counted as their straight lines
    float bend = 0;        ///< 1 / metres of the radius, above zero where the road turns right
    float bank = 0;        ///< degrees of lean, above zero down to the right
    int piece = 0;         ///< of the track file
    bool inLoop = false;

    Vec3 Right() const { return glm::cross(up, forward); }
};

/// A stretch of road without a break, which becomes one piece of the track model.
struct RoadSegment {
    int first = 0; ///< row
    int end = 0;   ///< one past its last row
};

/// The road of a track file worked out row by row: where each stretch lies, how it leans and how long it is. It is
/// plain geometry, so that the builder, the tests and the pictures all see the same road.
class RoadLayout {
public:
    explicit RoadLayout(const TrackFile& track);

    const std::vector<RoadRow>& Rows() const { return rows; }
    const std::vector<RoadSegment>& Segments() const { return segments; }
    float Width() const { return width; }
    /// Metres from the start of the first row to the end of the last.
    float Length() const { return rows.back().distance; }
    bool IsClosed() const { return closed; }

    /// Where the pieces of the file begin and end, in metres along the road.
    float PieceStart(int piece) const { return pieceStarts[piece]; }
    float PieceEnd(int piece) const { return pieceStarts[piece + 1]; }

    /// The frame of the road's middle at a distance, held to the road's ends. Across a gap it runs straight from the
    /// lip to the far side.
    SplineSample At(float distance) const;
    /// The same with the road's lean and slope taken out: upright, facing along the road over the ground.
    SplineSample Level(float distance) const;
    /// The row at or just before a distance.
    int RowAt(float distance) const;

    /// The splines of the segments, one point a row.
    std::vector<Spline> Splines() const;

private:
    void Lay(const TrackFile& track);
    void Measure();
    void Lean(const TrackFile& track);
    void Close(const std::string& path);

    std::vector<RoadRow> rows;
    std::vector<RoadSegment> segments;
    std::vector<int> firstRows; ///< of each piece
    std::vector<float> pieceStarts;
    float width;
    bool closed;
};

} // namespace ribbon
