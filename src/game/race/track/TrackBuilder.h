#pragma once

#include <memory>
#include <string>

namespace ribbon {

class LevelMapControl;
class Node;
struct TrackArt;

/// Makes the track of a track file, such as "Tracks/City/1", on a new node under `parent`, at the origin of the
/// world: the road's pieces for the cars, its surface and barriers for the wheels, the finish line, the checkpoints,
/// the speed pads, the lucky coin, the grid, the scenery and the land to the horizon. The sky, light and fog are left
/// in its `levelConfig`. Throws a ContentError that names the file and place when the file is wrong.
///
/// The meshes and shapes are worked out once for each file and kept while a track of it stands; a race on the same
/// file made before the last one is destroyed, as a restart is, only makes the nodes.
LevelMapControl& BuildTrack(Node& parent, const std::string& path);
/// The same from art that has been worked out already.
LevelMapControl& BuildTrack(Node& parent, const TrackArt& art);

/// For a track that is about to be destroyed: lets its meshes go at once, so that they are not held while the next
/// race's are made, unless that race is on the track file `next` and will use them again.
void LetGoOfTrack(LevelMapControl& map, const std::string& next);

} // namespace ribbon
