#pragma once

#include <optional>

#include "engine/data/Json.h"
#include "game/race/props/SpawnObject.h"

namespace ribbon {

/// The kinds of stretch that a road is made of. docs/content.md describes each.
RIBBON_ENUM(PieceKind, straight, bend, ramp, gap, landing, loop);

/// One stretch of road, as a track file writes it: `{"bend": "left", "angle": 90, "radius": 80}`.
struct TrackPiece {
    PieceKind kind = PieceKind::straight;
    float length = 0;       ///< metres over the ground: of a straight, ramp, landing or gap
    float angle = 0;        ///< degrees: that a bend turns, or the slope at the lip of a ramp or the foot of a landing
    float radius = 0;       ///< metres: of a bend, or of a loop
    int side = 0;           ///< -1 left, +1 right: where a bend turns, or where a loop comes out
    float rise = 0;         ///< metres that the road climbs over it, eased in and out
    float crest = 0;        ///< metres of a hump at its middle; below zero, a dip
    float bank = 0;         ///< degrees that a bend leans in toward its inside
    float drop = 0;         ///< metres that the far side of a gap lies below its lip
    float across = 0;       ///< metres that a loop comes out to the side of where it went in; 0 leaves it to the width
    std::vector<Json> with; ///< what stands on it or beside it, at metres from its start

    static TrackPiece FromJson(const Json& json);

    /// Metres over the ground, before any loop is counted.
    float GroundLength() const;
};

RIBBON_ENUM(ThingKind, pad, checkpoint, coin, model, bridge, tunnel, flyover, hazard, prop, boxes);

/// Something placed by distance along the road and offset to its side.
struct TrackThing {
    ThingKind kind = ThingKind::model;
    float at = 0;     ///< metres from the start of the road
    float to = 0;     ///< the end of a span: a bridge or a tunnel
    float offset = 0; ///< metres to the right of the middle; below zero, to the left
    float turn = 0;   ///< degrees about the upright, from facing along the road
    float height = 0; ///< metres above where it would stand
    float scale = 1;
    bool both = false;     ///< another one stands mirrored on the other side
    int lap = 0;           ///< 1: only on the first lap; 2: from the second on; 0: always
    int count = 0;         ///< of a row of item boxes: how many stand across the road
    std::string model;     ///< in content/Models; of a hazard, its kind
    bool landmark = false; ///< what the track's landmark view looks at
    bool dressing = false; ///< stands round the grid or behind the line, and must keep off every stretch of road
    std::optional<std::string> portal;             ///< of a tunnel: the model over its mouth, if not the theme's
    std::optional<std::vector<std::string>> above; ///< of a tunnel: the models on its roof, if not the theme's
    SpawnObjectType respawn = SpawnObjectType::every_where;
    Json source; ///< for messages that name the place; a prop reads the rest of its entry from it

    /// `start` and `end` are the distances of its piece.
    static TrackThing FromJson(const Json& json, float start, float end);
};

/// A track as a person writes it, in content/Tracks/<World>/<name>.json.
struct TrackFile {
    std::string path; ///< its resource path, such as "Tracks/City/1"
    std::string theme;
    std::string sky;
    int laps = 1;
    float width = 7; ///< metres: half the width within which cars steer
    bool boss = false;
    bool tryCar = false; ///< a trial's track, whose line ends the trial and no race
    bool tank = false;   ///< a tank run's track, whose line ends the run and no race
    float grid = 20;     ///< metres along the road of the front row
    float finish = -300; ///< metres along the road of the line; below zero, back from the end
    std::string arch;    ///< the model over the finish line, if not the theme's
    std::string gantry;  ///< the model over the grid, if not the theme's
    /// Models round the grid and behind the finish line, placed as a piece's models are, at metres from the front row
    /// and from the line.
    std::vector<Json> gridDressing;
    std::vector<Json> finishDressing;
    std::vector<TrackPiece> pieces;

    static TrackFile Read(const std::string& path);
    static TrackFile FromJson(const Json& json);
};

} // namespace ribbon
