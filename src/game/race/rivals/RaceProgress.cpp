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
    // However far it rolls on, even round to the start of the road.
    if (car.isWin) return RaceLength(map);
    float lapsBehind = static_cast<float>(car.CurLap - 1);
    // Between the line and the end of the road the lap has been counted already, but the distance has not yet
    // started again.
    if (car.CurLap > 1 && car.distanceFromStart > map.lenghtFinish) lapsBehind -= 1;
    return lapsBehind * map.lenghtMap + car.distanceFromStart;
}

float DistanceToRaceFinish(const CarController& car) {
    return RaceLength(*car.levelMapControl) - RaceDistance(car);
}

} // namespace ribbon
