/*
 * Sends out vehicles in a chain: each Spawn ends by queuing the next wait, and an empty lane or
 * vehicle list ends the chain.
 */
#include "game/race/hazards/ObstacleVeh.h"

#include "engine/math/Random.h"
#include "game/race/hazards/ObstacleVehMove.h"

namespace ribbon {

void ObstacleVeh::WaitForNext() {
    After(Rng().Range(timeSpawnFrom, timeSpawnTo), [this] { Spawn(); });
}

void ObstacleVeh::Spawn() {
    if (startTrs.empty() || listVeh.empty()) return;
    // The index is drawn from startTrs alone, so endTrs must be at least as long.
    const int lane = Rng().Range(0, int(startTrs.size()));
    const int kind = Rng().Range(0, int(listVeh.size()));
    ObstacleVehMove& vehicle = listVeh[kind](*startTrs[lane]);
    // The integer range leaves out its upper end, so the + 1 is what makes 9 possible.
    const int seconds = Rng().Range(kQuickest, kSlowest + 1);
    // Slower crossings get slower wheels: 3 seconds gives 7 degrees a frame, 9 seconds gives 1.
    vehicle.speed = float(10 - seconds);
    vehicle.MoveTo(endTrs[lane]->Position(), float(seconds));
    WaitForNext();
}

} // namespace ribbon
