#pragma once

#include "engine/math/Curve.h"
#include "game/core/FloatRange.h"

namespace ribbon {

class Fields;

/// The tuning of the race camera, from content/Race/Camera. A range "by speed" runs from the lower to the upper end
/// of `targetSpeedRangeForCalculations`. Offsets are metres from the car: right, up and ahead. Times are seconds.
struct FollowCarCameraParameters {
    /// Where the camera stands, and what it looks at, from the car's place on the grid.
    struct StartPose {
        Vec3 position{0};
        Vec3 lookAt{0};

        void Describe(Fields& fields);
    };

    FloatRange targetSpeedRangeForCalculations; ///< km/h
    FloatRange cameraFovRangeByCarSpeed;        ///< degrees
    float cameraFovSmoothingTime = 0;
    FloatRange lookAtPointOnOffsetByCarSpeed; ///< metres along the road

    Vec3 offsetFromCarAtMinSpeed{0};
    Vec3 offsetFromCarAtMaxSpeed{0};
    Vec3 offsetFromCarAtMaxNitro{0}; ///< added to the one above
    Vec3 offsetFromCarAtFinish{0};
    /// The shares of the car's way off the middle of the road that the point looked at, and the camera, go along.
    float lookAtPointMaxLateralOffsetByCar = 0;
    float positionMaxLateralOffsetByCar = 0;

    float maxFieldOfViewNitro = 0; ///< degrees added
    float timeChangeFieldNitro = 0;

    FloatRange cameraFollowSmoothingTimeRangeBySpeed;
    float roadSampleForwardSmoothingTime = 0;
    float roadSampleUpwardsSmoothingTime = 0;
    float rotationForwardSmoothingTime = 0;
    float rotationUpwardsSmoothingTime = 0;

    Curve curveShake; ///< metres at power 1, over the shake's course from 0 to 1
    float duringShake = 0;

    StartPose posStart;
    StartPose posStartBoss;

    void Describe(Fields& fields);
};

} // namespace ribbon
