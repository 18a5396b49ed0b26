/*
 * Reads the game-wide tuning and the nitro settings it points to, and hands both out as one cached
 * object. The main record is read first, since it holds the path of the nitro asset, which is then
 * read into the same object. Along the way one nested record is flattened into a plain member, and
 * values that others divide by or count down are checked.
 */
#include "game/race/car/GlobalGameParameters.h"

#include "engine/data/Resources.h"

namespace ribbon {
namespace {

/// Of the record of sideways pushes, only the length of the window is read.
struct CarsRepulsionParameters {
    float repulsionTime = 0;

    void Describe(Fields& fields) { fields.Required("repulsionTime", repulsionTime); }
};

} // namespace

void NitroInfo::Describe(Fields& fields) {
    fields.Required("speedAddValue", speedAddValue)
        .Required("timeChangeMaxSpeed", timeChangeMaxSpeed)
        .Required("baseTimeNitro", baseTimeNitro)
        .Required("timeSpeedDown", timeSpeedDown)
        .Required("detalSpeed", detalSpeed);
    // Both times set a rate: an addition of 60 km/h over 2 seconds rises by 30 a second, and over
    // 0 seconds it would have no finite rate.
    fields.Check(timeChangeMaxSpeed > 0 && timeSpeedDown > 0, "a nitro must take time to rise and to fall");
}

const GlobalGameParameters& GlobalGameParameters::Instance() {
    constexpr const char* kPath = "Race/GlobalGameParameters";
    // The function builds the whole object before handing it to the cache, so callers get the
    // tuning with its nitro already filled in.
    return *Content().Cached<GlobalGameParameters>(kPath, [&] {
        auto tuning = Content().Read(kPath).As<GlobalGameParameters>();
        // Describe reads only the path, so without this step nitroInfo would keep its zeros.
        tuning.nitroInfo = Content().Read(tuning.nitroInfoPath).As<NitroInfo>();
        return tuning;
    });
}

void GlobalGameParameters::Describe(Fields& fields) {
    // The data nests this value in a record of its own, while the struct keeps it flat. The local
    // record starts from the member's present value, so copying it back below changes nothing
    // unless a read has filled it.
    CarsRepulsionParameters lateral{repulsionTime};
    fields.Required("CarUpsideDownStateDetectionTime", carUpsideDownStateDetectionTime)
        .Required("CarStuckStateDetectionTime", carStuckStateDetectionTime)
        .Required("CarSpeedRangeForObstacleRepulsionForce", carSpeedRangeForObstacleRepulsionForce)
        .Required("ObstalceRepulsionForceOverCarSpeed", obstalceRepulsionForceOverCarSpeed)
        .Required("PowerObstalceRepulsionForceOverCarSpeed", powerObstalceRepulsionForceOverCarSpeed)
        .Required("SpeedPowerObstalceRepulsionForceOverCarSpeed", speedPowerObstalceRepulsionForceOverCarSpeed)
        .Required("PowerObstalceRepulsionForceOverCarSpeedSound", powerObstalceRepulsionForceOverCarSpeedSound)
        .Required("LateralRepulsionParameters", lateral)
        .Required("CarSpeedRangeForGravityScaling", carSpeedRangeForGravityScaling)
        .Required("CarGravityScaleOverSpeedRange", carGravityScaleOverSpeedRange)
        .Required("CarGravityScaleOverSpeedChangingCurve", carGravityScaleOverSpeedChangingCurve)
        .Required("PlayerRespawnDelayAfterCrash", playerRespawnDelayAfterCrash)
        .Required("CarRollbackDistanceAfterCrash", carRollbackDistanceAfterCrash)
        .Required("SwipeLengthToOffsetByOneUnit", swipeLengthToOffsetByOneUnit)
        .Required("ConstantLateralOffsetScreenXPositionRange", constantLateralOffsetScreenXPositionRange)
        .Required("ConstantLateralOffsetChangingSpeedRange", constantLateralOffsetChangingSpeedRange)
        .Required("LateralOffsetSmoothingTime", lateralOffsetSmoothingTime)
        .Required("LateralOffsetSmoothingMaxSpeed", lateralOffsetSmoothingMaxSpeed)
        .Required("SpeedDeltaWheelSound", speedDeltaWheelSound)
        .Required("timePlayOnGround", timePlayOnGround)
        .Required("powerSoundOnGround", powerSoundOnGround)
        .Required("powerSoundOnGroundNormal", powerSoundOnGroundNormal)
        .Required("nitroInfo", nitroInfoPath)
        .Required("timeIncreaseOnRoadSpeed", timeIncreaseOnRoadSpeed)
        .Required("valueIncreaseOnRoadSpeed", valueIncreaseOnRoadSpeed)
        .Required("MaxValueUpgrade", maxValueUpgrade);
    repulsionTime = lateral.repulsionTime;
    // CarMovementControl divides each swipe by this. At 200, a swipe of 50 reference pixels moves
    // the target 0.25; zero would break the division and a negative value would steer the wrong
    // way.
    fields.Check(swipeLengthToOffsetByOneUnit > 0, "SwipeLengthToOffsetByOneUnit must be above zero");
    fields.Check(timeIncreaseOnRoadSpeed > 0 && valueIncreaseOnRoadSpeed > 0, "a speed pad must add speed for a time");
}

} // namespace ribbon
