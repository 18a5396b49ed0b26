#pragma once

namespace ribbon {

class LevelMapControl;
struct TrackArt;

/// Makes the props that a track file's pieces list in their `with`, as `{"prop": "<kind>", ...}`, on the track: each
/// with its model, triggers, effects and sounds, bound to one another as the file says. Throws a ContentError that
/// names the file and place for a wrong entry.
void AddProps(LevelMapControl& map, const TrackArt& art);

} // namespace ribbon
