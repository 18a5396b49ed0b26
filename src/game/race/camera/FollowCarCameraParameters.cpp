/*
 * Ties the camera's tuning to the named entries of its data and checks two durations. Both structs
 * hand their members to the same kind of field list, the start pose with two names and the
 * parameters with the whole set, in which the two poses stand as entries of their own. The names
 * are the data's keys, so renaming a member leaves them alone, while a renamed key needs the data
 * changed with it.
 */
#include "game/race/camera/FollowCarCameraParameters.h"

#include "engine/data/Json.h"

namespace ribbon {

void FollowCarCameraParameters::StartPose::Describe(Fields& fields) {
    fields.Required("position", position).Required("lookAt", lookAt);
}

void FollowCarCameraParameters::Describe(Fields& fields) {
    fields.Required("TargetSpeedRangeForCalculations", targetSpeedRangeForCalculations)
        .Required("CameraFovRangeByCarSpeed", cameraFovRangeByCarSpeed)
        .Required("CameraFovSmoothingTime", cameraFovSmoothingTime)
        .Required("LookAtPointOnOffsetByCarSpeed", lookAtPointOnOffsetByCarSpeed)
        .Required("OffsetFromCarAtMinSpeed", offsetFromCarAtMinSpeed)
        .Required("OffsetFromCarAtMaxSpeed", offsetFromCarAtMaxSpeed)
        .Required("OffsetFromCarAtMaxNitro", offsetFromCarAtMaxNitro)
        .Required("OffsetFromCarAtFinish", offsetFromCarAtFinish)
        .Required("LookAtPointMaxLateralOffsetByCar", lookAtPointMaxLateralOffsetByCar)
        .Required("PositionMaxLateralOffsetByCar", positionMaxLateralOffsetByCar)
        .Required("MaxFieldOfViewNitro", maxFieldOfViewNitro)
        .Required("TimeChangeFieldNitro", timeChangeFieldNitro)
        .Required("CameraFollowSmoothingTimeRangeBySpeed", cameraFollowSmoothingTimeRangeBySpeed)
        .Required("RoadSampleForwardSmoothingTime", roadSampleForwardSmoothingTime)
        .Required("RoadSampleUpwardsSmoothingTime", roadSampleUpwardsSmoothingTime)
        .Required("RotationForwardSmoothingTime", rotationForwardSmoothingTime)
        .Required("RotationUpwardsSmoothingTime", rotationUpwardsSmoothingTime)
        .Required("curveShake", curveShake)
        .Required("duringShake", duringShake)
        .Required("posStart", posStart)
        .Required("posStartBoss", posStartBoss);
    // Zero or less in either duration fails, as 0.5 with 0 does; the smoothing times are not
    // tested here and pass at 0.
    fields.Check(timeChangeFieldNitro > 0 && duringShake > 0,
                 "TimeChangeFieldNitro and duringShake must be above zero");
}

} // namespace ribbon
