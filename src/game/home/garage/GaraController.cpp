/*
 * Moves the garage's car and camera rig with two animators whose states compute a pose from time.
 * A transform show is a chain: the camera turns, car and rig drive out, the rig's end event starts
 * timed steps on the lift, and both drive back until a second event ends the show. Only the rig's
 * states send those events, so its timing carries the chain on.
 */
#include "game/home/garage/GaraController.h"

#include "engine/math/Ease.h"
#include "game/core/AudioManager.h"

namespace ribbon {
namespace {

// The car's way from the turntable onto the lift: it backs out and swings round to lie along the lift.
const Vec3 kStart{0, 0, 0};
// The control point of the curve, which the car does not pass through: at t = 0.5 it is at (1.65,
// 0, -3.9).
const Vec3 kBend{0, 0, -5.2f};
const Vec3 kLift{6.6f, 0, -5.2f};
constexpr float kLiftHeight = 1.1f; ///< metres
// Car and rig share this length, so they arrive together.
constexpr float kDrive = 2.4f;      ///< seconds each way
/// How far the camera goes with the car, as a share of the way.
constexpr float kFollow = 0.9f;

// A quadratic Bezier curve: it leaves kStart toward kBend and reaches kLift along the line from
// kBend.
Vec3 PathAt(float t) {
    return (1 - t) * (1 - t) * kStart + 2 * (1 - t) * t * kBend + t * t * kLift;
}

/// Whichever way it goes along the path, the car's nose points back toward the start.
Quat HeadingAt(float t) {
    // The derivative of PathAt. At t = 0 it is (0, 0, -10.4), a heading of 0 degrees; at t = 1 it
    // is (13.2, 0, 0), a heading of -90.
    const Vec3 tangent = 2 * (1 - t) * (kBend - kStart) + 2 * t * (kLift - kBend);
    return AngleAxis(glm::degrees(std::atan2(-tangent.x, -tangent.z)), kUp);
}

void PlaceCar(Node& car, float t, float height) {
    car.SetLocalPosition(PathAt(t) + Vec3(0, height, 0));
    car.SetLocalRotation(HeadingAt(t));
}

// Find may give null, which each cue tests, so the animations also run without an audio manager.
AudioManager* Audio() {
    return AudioManager::Find();
}

} // namespace

GaraController::GaraController(Node& node, GarageRoom& room) : Component(node), room(room) {
    AddCarStates();
    AddRigStates();
}

void GaraController::AddCarStates() {
    Node& car = room.carHolder;
    Node& lift = room.lift;
    NodeAnimator& anim = room.animCar;
    // Idle resets scale and lift as well, since other states change them.
    anim.AddState(CarIdle).Pose([&car, &lift](float) {
        PlaceCar(car, 0, 0);
        car.SetLocalScale(Vec3(1));
        lift.SetLocalPosition(Vec3(0));
    });
    anim.AddState(CarAppear, 0.5f).Pose([&car](float t) {
        PlaceCar(car, 0, 0.3f * (1 - Eased(Ease::OutBounce, t)));
        car.SetLocalScale(Vec3(Lerp(0.9f, 1.f, Eased(Ease::OutBack, t))));
    });
    // Poses take t as a share of the state's length, but cue times are in seconds, hence the last
    // cue at kDrive.
    anim.AddState(CarMoveUpdate, kDrive)
        .Pose([&car](float t) { PlaceCar(car, Eased(Ease::InOutSine, t), 0); })
        .At(0,
            [] {
                if (Audio()) Audio()->CarEngine(0.4f);
            })
        .At(kDrive, [] {
            if (Audio()) Audio()->StopCarEngine(1);
        });
    anim.AddState(CarUpdating, 2).Pose([&car, &lift](float t) {
        // Full height comes at t = 0.6, which is 1.2 of the state's 2 seconds; the min holds it
        // there afterwards.
        const float height = kLiftHeight * Eased(Ease::OutCubic, std::min(1.f, t / 0.6f));
        // A shudder while the new parts go on.
        const float shake = t > 0.5f ? 0.015f * std::sin(t * 90) : 0;
        PlaceCar(car, 1, height + shake);
        lift.SetLocalPosition({0, height, 0});
    });
    anim.AddState(CarDone, 0.75f).Pose([&car, &lift](float t) {
        // Starts at the height where CarUpdating ended, so the change of state shows no jump.
        const float height = kLiftHeight * (1 - Eased(Ease::OutBounce, t));
        PlaceCar(car, 1, height);
        car.SetLocalScale(Vec3(Lerp(1.12f, 1.f, Eased(Ease::OutBack, t))));
        lift.SetLocalPosition({0, height, 0});
    });
    // Runs the outward path from 1 back to 0, so the car now drives nose first.
    anim.AddState(CarUpdated, kDrive)
        .Pose([&car](float t) { PlaceCar(car, 1 - Eased(Ease::InOutSine, t), 0); })
        .At(0,
            [] {
                if (Audio()) Audio()->CarEngine(0.3f);
            })
        .At(0.9f,
            [] {
                if (Audio()) Audio()->Drift();
            })
        .At(1.6f,
            [] {
                if (Audio()) Audio()->StopDrift();
            })
        .At(kDrive, [] {
            if (Audio()) Audio()->StopCarEngine(1);
        });
    anim.SetDefault(CarIdle);
}

void GaraController::AddRigStates() {
    Node& rig = room.rig;
    NodeAnimator& anim = room.animGarage;
    // The lambda keeps a view of the topic, not its text, so that text must outlive the states.
    const auto notify = [](std::string_view topic) { return [topic] { EventManager::Instance().Notify(topic); }; };
    anim.AddState(CamIdle).Pose([&rig](float) { rig.SetLocalPosition(Vec3(0)); });
    // The rig ends at 0.9 of the way, (5.94, 0, -4.68), a little short of the car.
    anim.AddState(GaraMoveUpdate, kDrive)
        .Pose([&rig](float t) { rig.SetLocalPosition(kFollow * PathAt(Eased(Ease::InOutSine, t))); })
        .OnEnd(notify(EventName::OnGaraToUpdateDone));
    anim.AddState(GaraUpdated, kDrive)
        .Pose([&rig](float t) { rig.SetLocalPosition(kFollow * PathAt(1 - Eased(Ease::InOutSine, t))); })
        .OnEnd(notify(EventName::OnGaraUpdatedDone));
    anim.SetDefault(CamIdle);
}

void GaraController::OnEnable() {
    EventManager& events = EventManager::Instance();
    events.AddEvent(EventName::OnGaraToUpdateDone, *this, &GaraController::OnCarMoveUpdateDone);
    events.AddEvent(EventName::OnGaraUpdatedDone, *this, &GaraController::OnGaraUpdatedDone);
}

void GaraController::OnDisable() {
    if (EventManager* events = EventManager::Find()) {
        events->RemoveEvent(EventName::OnGaraToUpdateDone, *this, &GaraController::OnCarMoveUpdateDone);
        events->RemoveEvent(EventName::OnGaraUpdatedDone, *this, &GaraController::OnGaraUpdatedDone);
    }
}

void GaraController::PlayAnimCarAppear() {
    // GaraUIManager's RenderCar asks for the hop at each redraw; during the show that would pull
    // the car off the lift.
    if (!showing) room.animCar.Play(CarAppear);
}

void GaraController::RunAminMoveUpdate(Action onChangeSkin, Action onDone) {
    _onChangeSkin = std::move(onChangeSkin);
    _onDone = std::move(onDone);
    showing = true;
    room.SetSpinning(false);
    room.dragCam.SetCamRotate([this] {
        room.animCar.Play(CarMoveUpdate);
        room.animGarage.Play(GaraMoveUpdate);
    });
}

void GaraController::OnCarMoveUpdateDone(const EventData&) {
    // From arrival to the drive home takes 4 seconds: 0.5 of rest, 2 for CarUpdating, 0.75 for
    // CarDone and 0.75 more. The 2 and the first 0.75 repeat lengths set in AddCarStates and must
    // change with them.
    AfterUnscaled(0.5f, [this] {
        room.animCar.Play(CarUpdating);
        room.parCarUpdating.Play();
        AfterUnscaled(2, [this] {
            // Swapped before CarDone starts, so the car comes down in its new body.
            if (_onChangeSkin) _onChangeSkin();
            room.animCar.Play(CarDone);
            AfterUnscaled(0.75f, [this] {
                room.parCarUpdating.Stop();
                AfterUnscaled(0.75f, [this] { RunAnimUpdated(); });
            });
        });
    });
}

void GaraController::RunAnimUpdated() {
    room.animCar.Play(CarUpdated);
    room.animGarage.Play(GaraUpdated);
}

void GaraController::OnGaraUpdatedDone(const EventData&) {
    room.animGarage.Play(CamIdle);
    AfterUnscaled(0.5f, [this] {
        // Lowered before the callback, so a redraw made there gets its hop again.
        showing = false;
        room.SetSpinning(true);
        if (_onDone) _onDone();
    });
}

} // namespace ribbon
