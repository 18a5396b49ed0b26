#include "game/race/rivals/RaceProgress.h"

#include "game/race/LevelMapControl.h"
#include "game/race/car/CarController.h"

namespace ribbon {
namespace {

float RaceLength(const LevelMapControl& map) {
    return static_cast<float>(std::max(map.levelConfig.lapsNumber, 1) - 1) * map.lenghtMap + map.lenghtFinish;
}

} // namespace

float RaceDistance(const CarController& car) {
    const LevelMapControl& map = *car.levelMapControl;
    float lapsBehind = static_cast<float>(car.CurLap - 1);
    // Between the line and the end of the road the lap has been counted already, but the distance has not yet
    // started again; a car that has finished counts no lap at its last crossing.
    if (car.CurLap > 1 && !car.isWin && car.distanceFromStart > map.lenghtFinish) lapsBehind -= 1;
    return lapsBehind * map.lenghtMap + car.distanceFromStart;
}

float DistanceToRaceFinish(const CarController& car) {
    return RaceLength(*car.levelMapControl) - RaceDistance(car);
}

} // namespace ribbon
