#pragma once

namespace ribbon {

class DataMapManager;

/// What the end of a boss race writes to the campaign, whatever the place: the first finish gives the stage three
/// stars and the player's time, marks the boss done and opens the next map; a later one keeps a better time.
///
/// The place plays no part, so a lost first race against a boss still opens the next map, as a finished normal stage
/// opens the next stage. Everything is saved at once, a replay's better time included.
///
/// Returns whether this was the first finish, for which home plays the boss-done show.
bool SaveBossStage(DataMapManager& maps, float timeRace);

} // namespace ribbon
