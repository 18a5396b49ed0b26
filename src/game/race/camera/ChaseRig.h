#pragma once

#include <functional>
#include <optional>

#include "engine/spline/Spline.h"
#include "game/race/camera/FollowCarCameraParameters.h"
#include "game/race/camera/Vector3SmoothDamp.h"

namespace ribbon {

/// What the race camera needs to know of a car, in one fixed step.
struct ChasedCar {
    SplineSample road; ///< the middle of the road where the car is
    std::function<SplineSample(float metres)> roadAhead;
    Vec3 position{0};
    float speed = 0; ///< km/h
    bool dead = false;
    bool finished = false;
    Quat rotationWin = kNoRotation; ///< fixed as it crossed the line for the last time
    /// Held on the grid, which it is exactly while its race waits behind the menus: it counts as standing still, and
    /// the camera looks only a little way ahead.
    bool held = false;
};

struct CameraData1 {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    float fieldOfView = 60; ///< vertical, degrees
};

/// Works out where the race camera is: behind and above the car, in a frame that turns smoothly with the road, looking
/// down the track. The view widens with speed and nitro, shakes on impacts, and swings round to the car's front after
/// the finish. Times are game time, in seconds.
class ChaseRig {
public:
    explicit ChaseRig(const FollowCarCameraParameters& tuning) : tuning(tuning) {}

    /// Starts from a pose, turned as it is and at rest.
    void Place(const CameraData1& pose);
    /// One fixed step. While the car is dead the camera stays where it is.
    void Step(const ChasedCar& car, double now);
    /// Jumps behind the car, looking as far ahead as its last speed asks, or else `lookAhead` metres.
    void Snap(const ChasedCar& car, std::optional<float> lookAhead = std::nullopt);
    /// With the shake of the last step in it.
    CameraData1 Pose() const;

    void StartNitro(double now);
    void EndNitro(double now);
    void Finish(double now) { startTimeRotateFinish = now; }
    /// The direction is in the camera's own frame. A stronger shake that is still running goes on instead.
    void StartShake(Vec3 direction, float power, double now);
    /// 0 when no shake is running.
    float ShakePower() const { return powerShake; }
    /// Screens taller than 16:9 get a wider view.
    void RecalculateAspectRatioFactor(Vec2 screenSize);

private:
    enum class NitroRamp { None, Up, Down };

    void RampNitro(double now);
    void Shake(bool shown, double now);
    void Chase(const ChasedCar& car);
    void SwingRound(const ChasedCar& car, double now);
    /// Eases the pose toward `goal`, and toward the view of speed share `n`. Returns the rotation that would look
    /// straight at `lookAt` from there.
    Quat Approach(Vec3 goal, Vec3 lookAt, const SplineSample& road, float n);
    void TurnToward(Vec3 forward, Vec3 up);

    Vec3 LookAtPoint(const ChasedCar& car, const SplineSample& road, const SplineSample& look) const;
    /// Also turns the frame of the offset one step further with the road.
    Vec3 OffsetPosition(const ChasedCar& car, const SplineSample& road, Vec3 lookAt, Vec3 offset);
    Vec3 OffsetAt(float n) const;
    float FieldOfViewAt(float n) const;

    const FollowCarCameraParameters& tuning;
    CameraData1 cameraData; ///< without the shake
    Vec3 positionSmoothingVelocity{0};
    float fovSmoothingVelocity = 0;
    Vector3SmoothDamp roadForward{kForward};
    Vector3SmoothDamp roadUp{kUp};
    Vector3SmoothDamp rotationForward{kForward};
    Vector3SmoothDamp rotationUp{kUp};
    Vec3 lastOffset{0};
    float carSpeedKmPerHour = 0;
    float screenAspectRatioFactor = 1;
    double startTimeRotateFinish = 0;

    NitroRamp nitroRamp = NitroRamp::None;
    double timeStartChangeFieldNitro = 0;
    float fieldOffNitro = 0;    ///< degrees
    float curFieldOffNitro = 0; ///< the same when the nitro ended
    Vec3 ofsetNitro{0};         ///< metres
    Vec3 curOfsetNitro{0};      ///< the same when the nitro ended

    Vec3 directionShake{0};
    float powerShake = 0; ///< 0 when no shake is running
    double startTimeShake = 0;
    Vec3 shakeOffset{0};
};

} // namespace ribbon
