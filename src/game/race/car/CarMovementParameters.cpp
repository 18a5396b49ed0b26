/*
 * Ties the handling values of a car to their names in the content and checks the one that must be
 * positive. The asset is picked by the `handling` path of the car's template, and the controller
 * is given a pointer to the loaded result.
 */
#include "game/race/car/CarMovementParameters.h"

#include "engine/data/Json.h"

namespace ribbon {

// Each entry pairs a name in the data with a member. Renaming a member leaves the data alone,
// whereas changing a string needs the same change in the content. A value added to the struct
// without an entry here just keeps its initializer, as diffGearing would keep its 4.
void CarMovementParameters::Describe(Fields& fields) {
    fields.Required("MotorTorqueOverSpeedCurve", motorTorqueOverSpeedCurve)
        .Required("SpeedRangeInKMPerHour", speedRangeInKMPerHour)
        .Required("MotorTorqueRange", motorTorqueRange)
        .Required("DiffGearing", diffGearing)
        .Required("BrakeForce", brakeForce)
        .Required("AngleToTargetDirectionRange", angleToTargetDirectionRange)
        .Required("WheelsSteeringSmoothingTime", wheelsSteeringSmoothingTime)
        .Required("WheelsSteeringSmoothingMaxSpeed", wheelsSteeringSmoothingMaxSpeed)
        .Required("MinSteerAngleDeviationToStartSteering", minSteerAngleDeviationToStartSteering)
        .Required("LateralOffsetRangeForVelocityClamping", lateralOffsetRangeForVelocityClamping)
        .Required("MinMaxVelocityAngleDeviationFromTargetPointDirectionByLateralOffset",
                  minMaxVelocityAngleDeviationFromTargetPointDirectionByLateralOffset)
        .Required("VelocityAngleDeviationFromTargetPointDirectionByLateralOffsetCurve",
                  velocityAngleDeviationFromTargetPointDirectionByLateralOffsetCurve)
        .Required("MaxAllowedVerticalVelocity", maxAllowedVerticalVelocity)
        .Required("LateralOffsetRangeForRotationClamping", lateralOffsetRangeForRotationClamping)
        .Required("AllowedYRotationDeviationFromRoadDirectionAnglesRange",
                  allowedYRotationDeviationFromRoadDirectionAnglesRange)
        .Required("AngleDeviationRangeFromRoadNormalForRotationClamping",
                  angleDeviationRangeFromRoadNormalForRotationClamping)
        .Required("RotationClampingSpeedMultiplierOverDeviationFromRoadNormal",
                  rotationClampingSpeedMultiplierOverDeviationFromRoadNormal)
        .Required("RotationSlerpTOverNormalizedLateralOffset", rotationSlerpTOverNormalizedLateralOffset)
        .Required("RotationSlerpByNormalizedLateralOffsetCurve", rotationSlerpByNormalizedLateralOffsetCurve)
        .Required("MaxAngleDeviationFromRoadNormalForClamping", maxAngleDeviationFromRoadNormalForClamping)
        .Required("OffsetFromRoadSurfaceRangeForClampingToRoadNormal",
                  offsetFromRoadSurfaceRangeForClampingToRoadNormal)
        .Required("MaxAllowedAngleDeviationFromRoadNormalByOffsetFromRoad",
                  maxAllowedAngleDeviationFromRoadNormalByOffsetFromRoad)
        .Required("RotationClampingToRoadNormalSlerpTByOffsetFromRoad",
                  rotationClampingToRoadNormalSlerpTByOffsetFromRoad)
        .Required("AngleMaterialClamp", angleMaterialClamp)
        .Required("AngleScaleMaterialClamp", angleScaleMaterialClamp);
    // Has to follow the reads, because the member starts at 0 and would fail before them. Zero is
    // refused since smoothing spread over no time has no finite rate; 0.1 passes.
    fields.Check(wheelsSteeringSmoothingTime > 0, "WheelsSteeringSmoothingTime must be above zero");
}

} // namespace ribbon
