#pragma once

#include "engine/math/Curve.h"
#include "game/core/FloatRange.h"

namespace ribbon {

class Fields;

/// The handling of a car, from content/Race/CarMovement: its drive, brakes and steering, and how tightly its
/// direction, heading and tilt are held to the road. A curve maps a share of its domain to a share of its range.
/// The "offset gap" is how far the steering target lies across the road from the car. Angles are degrees.
struct CarMovementParameters {
    // Drive
    Curve motorTorqueOverSpeedCurve;
    FloatRange speedRangeInKMPerHour; ///< km/h
    FloatRange motorTorqueRange;      ///< N m of the whole car
    float diffGearing = 4;            ///< times that torque, before it is shared out among the driven wheels
    float brakeForce = 0;             ///< N m on each driven wheel while the car does not want to move

    // Steering
    FloatRange angleToTargetDirectionRange;
    float wheelsSteeringSmoothingTime = 0;     ///< seconds
    float wheelsSteeringSmoothingMaxSpeed = 0; ///< degrees a second
    float minSteerAngleDeviationToStartSteering = 0;

    // The direction of travel, against the direction toward the steering target
    FloatRange lateralOffsetRangeForVelocityClamping; ///< metres of offset gap
    FloatRange minMaxVelocityAngleDeviationFromTargetPointDirectionByLateralOffset;
    Curve velocityAngleDeviationFromTargetPointDirectionByLateralOffsetCurve;
    float maxAllowedVerticalVelocity = 0; ///< metres a second away from the road, while over it

    // The heading, against the road's direction
    FloatRange lateralOffsetRangeForRotationClamping; ///< metres of offset gap
    FloatRange allowedYRotationDeviationFromRoadDirectionAnglesRange;
    FloatRange angleDeviationRangeFromRoadNormalForRotationClamping; ///< the car's tilt
    Curve rotationClampingSpeedMultiplierOverDeviationFromRoadNormal;
    FloatRange rotationSlerpTOverNormalizedLateralOffset; ///< shares a second
    Curve rotationSlerpByNormalizedLateralOffsetCurve;

    // The tilt, against the road's normal
    float maxAngleDeviationFromRoadNormalForClamping = 0;         ///< a tilt this large is left alone
    FloatRange offsetFromRoadSurfaceRangeForClampingToRoadNormal; ///< metres above the road
    FloatRange maxAllowedAngleDeviationFromRoadNormalByOffsetFromRoad;
    FloatRange rotationClampingToRoadNormalSlerpTByOffsetFromRoad; ///< shares a second

    // The player's paint, whose reflection scrolls as the car turns
    FloatRange angleMaterialClamp;      ///< degrees between the road's direction and the target's
    FloatRange angleScaleMaterialClamp; ///< degrees that the scroll leans over those

    void Describe(Fields& fields);
};

} // namespace ribbon
