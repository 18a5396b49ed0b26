#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace ribbon {

class LevelMapControl;
class Node;

/// Tracks made in code, for driving cars without a campaign: a road is sketched stretch by stretch and built with
/// its surface, rails, checkpoints, grid and finish, much as the campaign's tracks are.
namespace proving {

/// A length of road whose heading, climb, bank and sideways place change smoothly along it. Angles are degrees and
/// lengths metres; the turns come in and go out over `ease` of the length, so that the curvature never jumps.
struct Stretch {
    float length = 0;
    float turn = 0;  ///< to the right
    float climb = 0; ///< nose up
    float bankFrom = 0;
    float bankTo = 0; ///< leaning to the right
    float drift = 0;  ///< to the right, as a loop's exit lies beside its entry
    float bumps = 0;  ///< the height of the bumps in its surface
    float ease = 0.2f;
    bool rails = true;
    /// Starts a new piece after a gap of this many metres, `drop` metres lower: a jump. Its heading keeps the turn
    /// but not the climb, which `landing` replaces.
    float gap = 0;
    float drop = 0;
    float landing = 0;
    bool newPiece = false; ///< starts a new piece without a gap; pieces should meet on straights
};

struct Sketch {
    std::string name;
    float halfWidth = 6; ///< of the road a car may steer on
    std::vector<Stretch> stretches;
    int laps = 1;
    /// Closes the road back onto its start, so that a car runs lap after lap.
    bool circuit = false;
    float gridDistance = 30;       ///< from the start to the front of the grid
    float finishFromEnd = 400;     ///< of a road that does not close
    float checkpointSpacing = 150; ///< between the checkpoints, of the kind that comes back where the car was
    std::vector<float> pads;       ///< speed pads, by distance from the start
    std::string file;              ///< a track file of content/Tracks, built as a race would, in place of the sketch
    /// Times the road's normals are smoothed with the spline tool at full strength before the road is laid, as a track
    /// builder may: each pass leaves them lagging behind the turn of the road where it pitches or rolls.
    int smoothNormals = 0;
};

/// A track file, to race like a sketch.
Sketch FromFile(const std::string& path);

/// Builds a track as a child of `parent`. The track counts its lengths at once.
LevelMapControl& Build(Node& parent, const Sketch& sketch);

// The proving tracks. Each is of one lap, and has a straight of 500 m before its feature and of 200 m after it to the
// line, unless said otherwise.
Sketch Straight();
Sketch Bends();
Sketch Bank();
Sketch Crest();
Sketch Jump();
Sketch Loop();
/// The loop with its normals smoothed three times over.
Sketch SmoothLoop();
/// A circuit of two laps with all of these, steep banks and bumps, and speed pads.
Sketch Circuit();
std::vector<Sketch> All();

} // namespace proving
} // namespace ribbon
