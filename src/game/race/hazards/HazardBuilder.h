#pragma once

namespace ribbon {

class LevelMapControl;
struct TrackArt;

/// Makes every hazard that a track file places (`{"hazard": "traffic", "at": 300, ...}`) under a node "Hazards" of
/// its track. docs/content.md lists the kinds and their members. Throws a ContentError that names the file and place
/// when an entry is wrong.
void AddHazards(LevelMapControl& map, const TrackArt& art);

} // namespace ribbon
