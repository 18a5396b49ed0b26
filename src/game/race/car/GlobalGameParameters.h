#pragma once

#include <array>
#include <string>

#include "engine/math/Curve.h"
#include "game/core/FloatRange.h"
#include "game/race/car/NitroInfo.h"

namespace ribbon {

/// The race's tuning, one for the whole game, from content/Race/GlobalGameParameters: how long a car may be upside
/// down or stuck, how soon it comes back, how hard it is held to the road, how cars push each other, how a swipe
/// steers, what the nitro and the speed pads do, when the tyres and the landings sound, and the tops of the garage's
/// stat bars. Speeds are km/h and times seconds. The nitro's settings are an asset of their own, which it names.
struct GlobalGameParameters {
    /// The one asset, read on first use.
    static const GlobalGameParameters& Instance();

    /// Also how long after leaving the road a car that is below it dies.
    float carUpsideDownStateDetectionTime = 0;
    float carStuckStateDetectionTime = 0; ///< of crawling under 4 km/h while wanting to move

    // Two cars touching. The push is an impulse, in newton seconds, at the height of the centre of mass.
    FloatRange carSpeedRangeForObstacleRepulsionForce;       ///< the other car's speed less this one's
    FloatRange obstalceRepulsionForceOverCarSpeed;           ///< N s over that difference
    FloatRange powerObstalceRepulsionForceOverCarSpeed;      ///< times the push, over the other car's speed
    FloatRange speedPowerObstalceRepulsionForceOverCarSpeed; ///< the other car's speed for the factor above
    FloatRange powerObstalceRepulsionForceOverCarSpeedSound; ///< volume of the knock, 0 to 1
    float repulsionTime = 0;                                 ///< seconds: the longest window of a push

    // The pull toward the road, as a multiple of the world's gravity
    FloatRange carSpeedRangeForGravityScaling;
    FloatRange carGravityScaleOverSpeedRange;
    Curve carGravityScaleOverSpeedChangingCurve; ///< from the share of the speed range to the share of the scale range

    float playerRespawnDelayAfterCrash = 0; ///< for every car, not the player's alone
    /// Metres behind its last place on the road at which a car that fell comes back, so that it can gather speed to
    /// leap the gap it fell into.
    float carRollbackDistanceAfterCrash = 0;

    // Touch steering, in pixels of a screen 1080 wide
    float swipeLengthToOffsetByOneUnit = 0;               ///< pixels of swipe that move the lateral target one metre
    FloatRange constantLateralOffsetScreenXPositionRange; ///< beyond these a resting finger keeps steering
    FloatRange constantLateralOffsetChangingSpeedRange;   ///< metres a second of that steering

    float lateralOffsetSmoothingTime = 0;     ///< seconds for the steering target to follow the wanted offset
    float lateralOffsetSmoothingMaxSpeed = 0; ///< metres a second

    float speedDeltaWheelSound = 0;      ///< km/h lost in one step that make the tyres screech
    float timePlayOnGround = 0;          ///< seconds of flight that make a landing heard and felt
    FloatRange powerSoundOnGround;       ///< metres of fall height
    FloatRange powerSoundOnGroundNormal; ///< the landing's volume over those heights

    std::string nitroInfoPath; ///< the resource path of `nitroInfo`
    NitroInfo nitroInfo;
    float timeIncreaseOnRoadSpeed = 0;  ///< seconds that a speed pad's boost holds
    float valueIncreaseOnRoadSpeed = 0; ///< km/h that it adds; it comes and goes at twice this a second

    /// The full length of each stat bar of the garage: handling, speed, acceleration.
    std::array<float, 3> maxValueUpgrade{};

    void Describe(Fields& fields);
};

} // namespace ribbon
