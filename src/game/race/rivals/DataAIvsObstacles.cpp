/*
 * Describes how the rivals' tunings are read from content and which values they must keep to, and
 * loads each with its handling. A tier's list holds only paths; its `At` goes through
 * `DataAIvsObstacles::Load`, which builds a tuning when it is first asked for and hands out the
 * cached one after that.
 */
#include "game/race/rivals/DataAIvsObstacles.h"

#include "engine/data/Resources.h"
#include "game/race/car/CarMovementParameters.h"

namespace ribbon {

void CarBoundsCheck::Describe(Fields& fields) {
    fields.Required("center", center).Required("extents", extents);
    // The sweeps run `2 * extents.z` metres, so the depth also sets how far the rival looks: 2.5
    // gives 5 m.
    fields.Check(extents.x > 0 && extents.y > 0 && extents.z > 0, "a box must have a size");
}

void DataAIvsObstacles::Describe(Fields& fields) {
    fields.Required("timeToAddSpeed", timeToAddSpeed)
        .Required("timeToMaxSpeed", timeToMaxSpeed)
        .Required("valueAddMaxSpeed", valueAddMaxSpeed)
        .Required("speedDownRange", speedDownRange)
        .Required("isSpeedDownAvoidObstacle", isSpeedDownAvoidObstacle)
        .Required("carBoundsCheck", carBoundsCheck)
        .Required("offsetAvoidObstacle", offsetAvoidObstacle)
        .Required("timeAvoidObs", timeAvoidObs)
        .Required("timeDelayCheckObstacle", timeDelayCheckObstacle)
        .Required("distanceToSlowAndLowAvoid", distanceToSlowAndLowAvoid)
        .Required("distanceToTeleportToBehindPlayer", distanceToTeleportToBehindPlayer)
        .Required("enableAddSpeed", enableAddSpeed)
        .Required("distanceAddSpeed", distanceAddSpeed)
        .Required("speedAddValue", speedAddValue)
        .Required("distanceNoAddSpeed", distanceNoAddSpeed)
        .Required("isSlowDownNearFinish", isSlowDownNearFinish)
        .Required("distanceNearFinish", distanceNearFinish)
        .Required("speedDownNearFinish", speedDownNearFinish)
        .Required("isSlowWhenNitro", isSlowWhenNitro)
        .Required("movementParameters", movementParametersPath);
    fields("distanceToIgnoreObstacle", distanceToIgnoreObstacle);
    fields.Check(offsetAvoidObstacle.min <= offsetAvoidObstacle.max, "offsetAvoidObstacle must run from low to high");
    fields.Check(distanceAddSpeed.min <= distanceAddSpeed.max, "distanceAddSpeed must run from low to high");
    // `Drive` needs this order. With 5 to 15 and a top speed of 200, the rival lifts off above
    // 195, drives below 185 and changes nothing between.
    fields.Check(speedDownRange.min <= speedDownRange.max, "speedDownRange must run from low to high");
}

const DataAIvsObstacles& DataAIvsObstacles::Load(const std::string& path) {
    return *Content().Cached<DataAIvsObstacles>(path, [&] {
        auto tuning = Content().Read(path).As<DataAIvsObstacles>();
        // `Describe` reads only the path, so the handling is resolved here, before the tuning
        // enters the cache; `EnemyControl::Init` passes the pointer straight to the car.
        tuning.movementParameters = &Content().Load<CarMovementParameters>(tuning.movementParametersPath);
        return tuning;
    });
}

void ListDataAIvsObstacles::Describe(Fields& fields) {
    fields.Required("dataAIvsObstacles", dataAIvsObstacles);
    // Keeps `Count() - 1` from going below 0 where a boss's play count is clamped to it.
    fields.Check(!dataAIvsObstacles.empty(), "must list a tuning");
}

} // namespace ribbon
