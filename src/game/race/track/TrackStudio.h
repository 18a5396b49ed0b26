#pragma once

#include <string_view>

namespace ribbon {

struct TrackArt;

/// Metres along the road from which a view of the track is seen: "start", "landmark", "finish" or a number.
float TrackViewDistance(std::string_view view, const TrackArt& art);

/// Registers the picture subject "track/WORLD/NAME/VIEW": the track Tracks/WORLD/NAME seen from behind a car's roof,
/// as a player sees it. VIEW is "start" (over the grid, with the cars on it), "landmark" (toward the model that the
/// file marks as its landmark, else its first bridge, tunnel or flyover, where the road passes under itself, or else
/// its first loop or jump), "finish" (on the run to the line), "above" (the whole track from the sky) or a number of
/// metres along the road.
void RegisterTrackPictures();

} // namespace ribbon
