/*
 * Computes the camera's pose from a snapshot of the car, without touching the scene. Step ramps
 * the nitro, then either chases the car or swings round it, then works out the shake. Chase and
 * swing share the same path: a look-at point, an offset position behind it, and smoothing toward
 * both. The smoothed pose carries over between steps, while the shake is added only in Pose and so
 * never feeds back into the smoothing.
 */
#include "game/race/camera/ChaseRig.h"

#include "engine/time/FrameClock.h"

namespace ribbon {
namespace {

constexpr float kStep = FrameClock::kFixedStep;
constexpr float kDefaultScreenAspect = 1.777778f;
constexpr float kMenuLookAhead = 3;    ///< metres
constexpr float kTimeRotateFinish = 1; ///< seconds

// Runs from 0 at the start to 1 after `seconds`, and stays there. The subtraction is done in
// double, so short spans stay exact late in a long session.
float Progress(double start, double now, float seconds) {
    return Clamp01(static_cast<float>(now - start) / seconds);
}

SplineSample SampleAt(Vec3 position, Quat rotation) {
    return {.position = position, .up = rotation * kUp, .forward = rotation * kForward};
}

/// The car's place in the frame of the road, with only a share of its way off the middle.
Vec3 PartlyOffCentre(const ChasedCar& car, const SplineSample& road, float share) {
    // With a share of 0.5, a car 2 m off the middle counts as 1 m off. The distance along the road
    // is kept whole.
    return road.InverseTransformPoint(car.position) * Vec3(share, share, 1);
}

} // namespace

void ChaseRig::Place(const CameraData1& pose) {
    cameraData = pose;
    rotationForward = Vector3SmoothDamp(pose.rotation * kForward);
    rotationUp = Vector3SmoothDamp(pose.rotation * kUp);
}

void ChaseRig::Step(const ChasedCar& car, double now) {
    // Comes first, since the offset and field of view worked out below include the nitro's part.
    RampNitro(now);
    // A dead car also leaves the last speed untouched, which the snap at its respawn then uses.
    if (!car.dead) {
        // Only the swing round at the finish goes on with the car's own speed when it is held.
        carSpeedKmPerHour = car.held && !car.finished ? 0 : car.speed;
        car.finished ? SwingRound(car, now) : Chase(car);
    }
    // Runs for a dead car too, so the shake of a wreck plays out over the standing camera. After
    // the finish it runs down unseen.
    Shake(!car.finished, now);
}

void ChaseRig::Snap(const ChasedCar& car, std::optional<float> lookAhead) {
    // Set before OffsetPosition is called, which would otherwise turn the offset's frame from its
    // direction before the jump.
    roadForward.SetInitialValue(car.road.forward);
    roadUp.SetInitialValue(car.road.up);
    rotationForward = Vector3SmoothDamp(car.road.forward);
    rotationUp = Vector3SmoothDamp(car.road.up);
    // Clears only the displacement; a shake still running comes back with the next step.
    shakeOffset = Vec3(0);

    const float n = tuning.targetSpeedRangeForCalculations.GetInverseLerpValue(carSpeedKmPerHour);
    const SplineSample look = car.roadAhead(lookAhead.value_or(tuning.lookAtPointOnOffsetByCarSpeed.Lerp(n)));
    lastOffset = OffsetAt(n);
    cameraData = {OffsetPosition(car, car.road, LookAtPoint(car, car.road, look), lastOffset), car.road.Rotation(),
                  FieldOfViewAt(n)};
}

CameraData1 ChaseRig::Pose() const {
    return {cameraData.position + cameraData.rotation * shakeOffset, cameraData.rotation, cameraData.fieldOfView};
}

void ChaseRig::StartNitro(double now) {
    nitroRamp = NitroRamp::Up;
    timeStartChangeFieldNitro = now;
}

void ChaseRig::EndNitro(double now) {
    nitroRamp = NitroRamp::Down;
    timeStartChangeFieldNitro = now;
    curFieldOffNitro = fieldOffNitro;
    curOfsetNitro = ofsetNitro;
}

void ChaseRig::StartShake(Vec3 direction, float power, double now) {
    // Equal power starts over: with 0.5 running, 0.3 is ignored and another 0.5 restarts the
    // shake.
    if (powerShake > power) return;
    directionShake = direction;
    powerShake = power;
    startTimeShake = now;
}

void ChaseRig::RecalculateAspectRatioFactor(Vec2 screenSize) {
    // Height over width, against 16:9 upright: 1080 by 2400 gives 2.222 / 1.778 = 1.25, while 1080
    // by 1920 and anything wider gives 1.
    screenAspectRatioFactor = std::max(1.f, screenSize.y / screenSize.x / kDefaultScreenAspect);
}

void ChaseRig::RampNitro(double now) {
    if (nitroRamp == NitroRamp::None) return;
    const float t = Progress(timeStartChangeFieldNitro, now, tuning.timeChangeFieldNitro);
    const bool up = nitroRamp == NitroRamp::Up;
    // Both ramp down from where they were, so that a nitro cut short does not throw the camera to the full offset.
    fieldOffNitro = up ? tuning.maxFieldOfViewNitro * t : curFieldOffNitro * (1 - t);
    ofsetNitro = up ? tuning.offsetFromCarAtMaxNitro * t : curOfsetNitro * (1 - t);
    // By the time this holds, t has reached 1 and both values have been written as 0. The upward
    // ramp has no such end: it holds its full value until EndNitro.
    if (!up && now - timeStartChangeFieldNitro > tuning.timeChangeFieldNitro) nitroRamp = NitroRamp::None;
}

void ChaseRig::Shake(bool shown, double now) {
    const float t = Progress(startTimeShake, now, tuning.duringShake);
    // With the power at 0 the offset is exactly zero, whatever value the curve ends on.
    if (t >= 1) powerShake = 0;
    shakeOffset = shown ? directionShake * (tuning.curveShake.Evaluate(t) * powerShake) : Vec3(0);
}

void ChaseRig::Chase(const ChasedCar& car) {
    // The share of the tuned speed range reached; look-ahead, offset, field of view and follow
    // time all depend on it.
    const float n = tuning.targetSpeedRangeForCalculations.GetInverseLerpValue(carSpeedKmPerHour);
    const float lookAhead = car.held ? kMenuLookAhead : tuning.lookAtPointOnOffsetByCarSpeed.Lerp(n);
    const Vec3 lookAt = LookAtPoint(car, car.road, car.roadAhead(lookAhead));
    // Remembered so that the swing at the finish starts from the offset last used here.
    lastOffset = OffsetAt(n);
    const Quat aim = Approach(OffsetPosition(car, car.road, lookAt, lastOffset), lookAt, car.road, n);
    TurnToward(aim * kForward, aim * kUp);
}

void ChaseRig::SwingRound(const ChasedCar& car, double now) {
    const float t = Progress(startTimeRotateFinish, now, kTimeRotateFinish);
    // Uses the rotation fixed at the line in place of the road's, so bends after the finish don't
    // disturb the swing.
    const SplineSample road = SampleAt(car.road.position, car.rotationWin);
    // At t = 0.5 the look-at point lies to the car's side, at 1 behind it. OffsetPosition turns
    // the offset's frame toward that point, which carries the camera round to the front.
    const Quat turned = car.rotationWin * AngleAxis(180 * t, kUp);
    const Vec3 ahead = turned * kForward * tuning.lookAtPointOnOffsetByCarSpeed.max;
    const Vec3 lookAt = LookAtPoint(car, road, SampleAt(road.position + ahead, turned));
    const Vec3 goal = OffsetPosition(car, road, lookAt, Lerp(lastOffset, tuning.offsetFromCarAtFinish, t));
    // Takes the road's up, not the aim's: close to half a turn, the shortest turn may go over the
    // top and leave the view upside down.
    TurnToward(Approach(goal, lookAt, road, 1) * kForward, road.up);
}

Quat ChaseRig::Approach(Vec3 goal, Vec3 lookAt, const SplineSample& road, float n) {
    // Eased first, because the turn below is measured from the camera's new position, not from the
    // goal.
    cameraData.position = SmoothDamp(cameraData.position, goal, positionSmoothingVelocity,
                                     tuning.cameraFollowSmoothingTimeRangeBySpeed.Lerp(n), kInfinity, kStep);
    cameraData.fieldOfView = SmoothDamp(cameraData.fieldOfView, FieldOfViewAt(n), fovSmoothingVelocity,
                                        tuning.cameraFovSmoothingTime, kInfinity, kStep);
    // Falls back to the road's forward when the camera is right at the look-at point and there is
    // no direction to take.
    const Quat shortestTurn(road.forward, Normalized(lookAt - cameraData.position, road.forward));
    return shortestTurn * road.Rotation();
}

void ChaseRig::TurnToward(Vec3 forward, Vec3 up) {
    rotationUp.UpdateObject(up, tuning.rotationUpwardsSmoothingTime, kStep);
    rotationForward.UpdateObject(forward, tuning.rotationForwardSmoothingTime, kStep);
    cameraData.rotation = LookRotation(rotationForward.CurrentValue(), rotationUp.CurrentValue());
}

Vec3 ChaseRig::LookAtPoint(const ChasedCar& car, const SplineSample& road, const SplineSample& look) const {
    // The car's sideways place is measured where the car is and applied again at the point ahead,
    // so the aim follows a bend instead of cutting across it.
    return look.TransformPoint(PartlyOffCentre(car, road, tuning.lookAtPointMaxLateralOffsetByCar));
}

Vec3 ChaseRig::OffsetPosition(const ChasedCar& car, const SplineSample& road, Vec3 lookAt, Vec3 offset) {
    const Vec3 base = road.TransformPoint(PartlyOffCentre(car, road, tuning.positionMaxLateralOffsetByCar));
    // Advances the smoothing by one step per call, so a second call in the same step would turn
    // the frame too far.
    roadForward.UpdateObject(Normalized(lookAt - base), tuning.roadSampleForwardSmoothingTime, kStep);
    roadUp.UpdateObject(road.up, tuning.roadSampleUpwardsSmoothingTime, kStep);
    return base + LookRotation(roadForward.CurrentValue(), roadUp.CurrentValue()) * offset;
}

Vec3 ChaseRig::OffsetAt(float n) const {
    // The nitro's offset is added at the fast end only: none of it shows at n = 0, half at 0.5.
    return Lerp(tuning.offsetFromCarAtMinSpeed, tuning.offsetFromCarAtMaxSpeed + ofsetNitro, n);
}

float ChaseRig::FieldOfViewAt(float n) const {
    // The nitro's degrees are added after the screen factor, so they are the same on each screen:
    // 60 * 1.25 + 10 gives 85.
    return tuning.cameraFovRangeByCarSpeed.Lerp(n) * screenAspectRatioFactor + fieldOffNitro;
}

} // namespace ribbon
