/*
 * Carries the state of the player's car into the chase rig and the rig's pose back onto the
 * scene's nodes. A fixed step reads the car, steps the rig, poses the pivot and then moves the
 * camera's child node; LateUpdate blends the field of view between steps. Reset and Respawn share
 * Snap, which does this in one jump. Until Init has given it a car, steps and snaps do nothing.
 */
#include "game/race/camera/CameraControl.h"

#include "engine/data/Resources.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/Pointer.h"
#include "game/race/car/CarController.h"

namespace ribbon {

// The rig is built from the parameters reference, so that member has to stay declared ahead of it.
CameraControl::CameraControl(Node& pivot, Camera& c)
    : SingletonAbstract(pivot),
      followCarCameraParameters(Content().Load<FollowCarCameraParameters>("Race/Camera")),
      c(c),
      rig(followCarCameraParameters) {
    pivot.Interpolate();
    c.GetNode().Interpolate();
}

void CameraControl::Init(CarController& player) {
    if (std::exchange(isEnabled, true)) return;
    target = &player;
    // Holds the car by reference, so the car must outlive the following.
    chased.roadAhead = [&player](float metres) { return player.GetLookAtTargetPoint(metres); };
    // The rig starts from where the pivot already stands, so the first step eases away from there.
    rig.Place({GetNode().Position(), GetNode().Rotation(), c.fieldOfView});
    RecalculateAspectRatioFactor();
    player.SetRespawnAction([this] { Respawn(); });
}

void CameraControl::Reset() {
    Snap(kResetLookAhead);
}

void CameraControl::Respawn() {
    Snap(std::nullopt);
}

void CameraControl::StartNitro() {
    rig.StartNitro(Clock().Now());
}

void CameraControl::EndNitro() {
    rig.EndNitro(Clock().Now());
}

void CameraControl::Finish() {
    rig.Finish(Clock().Now());
}

void CameraControl::StartShake(Vec3 direction, float power) {
    rig.StartShake(direction, power, Clock().Now());
}

void CameraControl::RecalculateAspectRatioFactor() {
    rig.RecalculateAspectRatioFactor(Input().ScreenSize());
}

void CameraControl::FixedUpdate() {
    if (!target) return;
    Watch();
    // Has to be read before the rig steps, or LateUpdate would have nothing to blend from. Going
    // from 60 to 62 degrees, a frame halfway between steps shows 61.
    fieldOfViewBeforeStep = rig.Pose().fieldOfView;
    rig.Step(chased, Clock().Now());
    Apply();
    MoveSecondCamera();
}

void CameraControl::LateUpdate() {
    c.fieldOfView = glm::mix(fieldOfViewBeforeStep, rig.Pose().fieldOfView, Clock().StepFraction());
}

void CameraControl::Watch() {
    const CarController& car = *target;
    chased.road = car.curentSameple;
    chased.position = car.GetNode().Position();
    chased.speed = car.speedKmPerHour;
    chased.dead = car.isDie;
    chased.finished = car.isWin;
    chased.rotationWin = car.rotationWin;
    chased.held = car.isRespawing;
}

void CameraControl::Snap(std::optional<float> lookAhead) {
    if (!target) return;
    Watch();
    // Comes before the rig's snap, whose field of view is multiplied by this factor.
    RecalculateAspectRatioFactor();
    rig.Snap(chased, lookAhead);
    Apply();
    // Both ends of the blend get the new view; otherwise the next frames would still widen or
    // narrow from the old one.
    fieldOfViewBeforeStep = c.fieldOfView = rig.Pose().fieldOfView;
    // A race prepared behind the menus is seen from its grid at once, not from behind the car for a frame.
    if (chased.held) StandAtStart();
    // Otherwise the jump would be drawn as a quick sweep from the old place to the new. The child
    // needs it as well as the pivot.
    GetNode().SkipInterpolation();
    c.GetNode().SkipInterpolation();
}

void CameraControl::Apply() {
    const CameraData1 pose = rig.Pose();
    GetNode().SetPose(pose.position, pose.rotation);
}

void CameraControl::MoveSecondCamera() {
    // Runs after Apply has moved the pivot, because moving the parent afterwards would drag the
    // camera off its presentation pose.
    if (chased.held) return StandAtStart();
    Node& eye = c.GetNode();
    const float share = Clamp01(FrameClock::kFixedStep * kGlideRate);
    // The offset left shrinks by the same fraction each step, so the camera nears the pivot
    // without overshooting it.
    eye.SetLocalPosition(Lerp(eye.LocalPosition(), Vec3(0), share));
    eye.SetLocalRotation(glm::slerp(eye.LocalRotation(), kNoRotation, share));
}

void CameraControl::StandAtStart() {
    const FollowCarCameraParameters::StartPose& pose =
        _isMapBoss ? followCarCameraParameters.posStartBoss : followCarCameraParameters.posStart;
    // From the place on the grid rather than the car itself, which may settle on its springs meanwhile.
    const Vec3 place = target->posSpawn;
    // The pose is given in the frame of the road, so the same numbers fit a grid that faces any
    // way.
    const Quat turn = target->curentSameple.Rotation();
    const Vec3 eye = place + turn * pose.position;
    const Vec3 lookAt = place + turn * pose.lookAt;
    c.GetNode().SetPose(eye, LookRotation(lookAt - eye, turn * kUp));
}

// The camera is made first, as the control's constructor takes a reference to it.
CameraControl& AddRaceCamera(Node& parent) {
    Node& pivot = parent.AddChild("CameraPivot");
    Camera& camera = pivot.AddChild("Camera").Add<Camera>();
    return pivot.Add<CameraControl>(camera);
}

} // namespace ribbon
