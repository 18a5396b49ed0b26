#include "game/home/garage/GarageRoom.h"

#include "art/model/Model.h"
#include "engine/data/Resources.h"
#include "engine/graphics/Stage.h"

namespace ribbon {
namespace {

constexpr float kSpin = 6; ///< degrees a second

Node& AddRoomModel(Node& parent, const char* name) {
    return art::AddModel(parent, *art::LoadModel(name));
}

Camera& AddCamera(Node& pivot) {
    auto& camera = pivot.AddChild("Camera").Add<Camera>(Camera::Target::Window);
    camera.nearClip = 0.3f;
    camera.farClip = 80;
    // The room closes round the camera on every side, so no sky is ever seen: painting its dome behind the walls
    // would be wasted. What little the clear might show is the colour of the ceiling's trim.
    camera.background = Camera::Background::Solid;
    camera.backgroundColor = Color::Hex(0x0b0f24);
    return camera;
}

} // namespace

GarageRoom::GarageRoom(Node& node)
    : Component(node),
      turntable(node.AddChild("Turntable")),
      carHolder(turntable.AddChild("Car")),
      car(carHolder.Add<CarRender>()),
      lift(AddRoomModel(node, "Garage/lift")),
      rig(node.AddChild("Rig")),
      camera(AddCamera(rig.AddChild("Pivot", {0, 0.75f, 0}))),
      dragCam(camera.GetNode().Parent()->Add<DragCam>(camera)),
      parCarUpdating(AddEffect(carHolder, "UpgradeSparkle")),
      particleUpgrade(AddEffect(carHolder, "UpgradeBurst")),
      animCar(carHolder.Add<NodeAnimator>()),
      animGarage(rig.Add<NodeAnimator>()) {
    node.Add<Stage>(Content().Read("Art/Garage").As<Environment>());
    AddRoomModel(node, "Garage/showroom");
    AddRoomModel(turntable, "Garage/turntable");
    SetShown(false);
}

void GarageRoom::Present() {
    turntable.SetLocalRotation(kNoRotation);
    dragCam.JumpToStart();
}

void GarageRoom::SetSpinning(bool value) {
    spinning = value;
    settle.Stop();
    if (spinning) return;
    // The show drives the car along the room, so the turntable comes back square first.
    const Quat from = turntable.LocalRotation();
    settle = Animate(Between(0.f, 1.f, 0.8f,
                             [this, from](float t) { turntable.SetLocalRotation(glm::slerp(from, kNoRotation, t)); }));
}

void GarageRoom::Update() {
    if (spinning) turntable.SetLocalRotation(turntable.LocalRotation() * AngleAxis(kSpin * Clock().Delta(), kUp));
}

} // namespace ribbon
