/*
 * Builds a complete race car under a parent node from one shared template. The node gets its rigid
 * body, hull, body slot and controller first, because the helpers that follow hang wheels, effects
 * and a shield on that node and store pointers to them in the controller. The visible body is not
 * made here: the slot signals when it is assembled, and the controller takes it over then.
 */
#include "game/race/car/RaceCar.h"

#include "art/sound/SoundLibrary.h"
#include "engine/data/Resources.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "game/cars/CarRender.h"
#include "game/race/RaceTags.h"
#include "game/race/car/CarController.h"
#include "game/race/car/CarMovementParameters.h"
#include "game/race/skills/FreezeController.h"
#include "game/race/skills/ShieldController.h"
#include "game/race/sound/AudioListenPos.h"

namespace ribbon {
namespace {

/// Shown at the car's death and hidden at its respawn.
Node& AddExplosion(Node& car) {
    Node& node = car.AddChild("Explosion");
    AddEffect(node, "Explosion");
    node.SetActive(false);
    return node;
}

void AddWheels(Node& car, RigidBody& body, CarController& controller, const RaceCarTemplate& shape) {
    const WheelSettings settings{.radius = shape.wheelRadius,
                                 .travel = shape.wheelTravel,
                                 .spring = shape.spring,
                                 .damper = shape.damper,
                                 .sideGrip = shape.sideGrip,
                                 .sideLimit = shape.sideLimit,
                                 .ground = RaceLayer::Ground};
    // Front left, front right, rear left, rear right, as the bodies have their wheels.
    for (const Vec2 side : {Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        // With wheelPlaces of 0.8 and 1.3, the front left wheel sits at x -0.8 and z 1.3: the
        // template's second number runs along the car.
        const Vec3 place{side.x * shape.wheelPlaces.x, shape.wheelMountHeight, side.y * shape.wheelPlaces.y};
        WheelCollider& wheel = car.AddChild("Wheel", place).Add<WheelCollider>(body, settings);
        // All four wheels are driven, but only the front pair, with a positive side.y, also turns.
        controller.wheelDriver.push_back(&wheel);
        if (side.y > 0) controller.wheelTurn.push_back(&wheel);
    }
    // One damper for each turning wheel, so the two lists share their indices. It must come after
    // the loop, when wheelTurn has its final length.
    controller.floatValueSmoothDampersWheelSteering.resize(controller.wheelTurn.size());
}

void AddEffects(Node& car, CarController& controller, const RaceCarTemplate& shape) {
    const float rear = -shape.size.z / 2;
    controller.fxExplosion = &AddExplosion(car);
    controller.parCarToRoad = &AddEffect(car, "LandingDust");
    controller.parIncreaseNitroInstant = &AddEffect(car, "NitroBurst", {0, shape.clearance, rear});
    for (const float side : {-1.f, 1.f}) {
        // Half a unit behind each rear wheel: with wheelPlaces.y at 1.3, z is -1.8.
        controller.parIncreaseRoadInstant.push_back(
            &AddEffect(car, "PadBurst", {side * shape.wheelPlaces.x, 0, -shape.wheelPlaces.y - 0.5f}));
    }
    controller.parIncreaseRoadAppear = &AddEffect(car, "PadGlow");
    controller.fxFreeze = &AddEffect(car, "Freeze");
    controller.fxFreeze->GetNode().SetActive(false);
    controller.fxRocketExplosion = &AddEffect(car, "RocketLaunch", {0, shape.clearance + shape.size.y, 0});
}

// The shield is a trigger sphere that meets obstacles only, on a child node so that it can be
// switched on and off apart from the car. It starts off, with the controller already holding its
// pointer.
void AddShield(Node& car, CarController& controller, const RaceCarTemplate& shape) {
    Node& node = car.AddChild("Shield", shape.shieldCenter);
    node.tag = RaceTag::Player;
    node.layer = RaceLayer::Car;
    node.Add<Collider>(ColliderSettings{
        .shape = SphereShape{shape.shieldRadius}, .isTrigger = true, .meets = MaskOf(RaceLayer::Obstacle)});
    controller.shieldController = &node.Add<ShieldController>(controller);
    node.SetActive(false);
}

} // namespace

// Gives null when there is no such clip, so callers must be ready for a missing sound. The lookup
// adds the "Audio/" folder itself, and `path` is given without it.
std::shared_ptr<const AudioClip> RaceSound(const std::string& path) {
    return Content().Exists("Audio/" + path) ? art::Sound(path) : nullptr;
}

void RaceCarTemplate::Describe(Fields& fields) {
    fields.Required("mass", mass).Required("size", size).Required("clearance", clearance);
    fields.Required("inertiaScale", inertiaScale).Required("angularDamping", angularDamping);
    fields.Required("wheelPlaces", wheelPlaces).Required("wheelMountHeight", wheelMountHeight);
    fields.Required("wheelRadius", wheelRadius).Required("wheelTravel", wheelTravel);
    fields.Required("spring", spring).Required("damper", damper);
    fields.Required("sideGrip", sideGrip).Required("sideLimit", sideLimit);
    fields.Required("shieldRadius", shieldRadius).Required("shieldCenter", shieldCenter);
    fields.Required("handling", handling);
    fields.Check(mass > 0 && wheelRadius > 0 && wheelTravel > 0, "a car needs mass and wheels that move");
}

CarController& AddRaceCar(Node& parent, std::string name, bool isPlayer, const SoundLoader& sounds) {
    const auto& shape = Content().Load<RaceCarTemplate>("Race/RaceCar");
    Node& node = parent.AddChild(std::move(name));
    // Every car gets this tag, rivals too, so it cannot tell the player's car from the others;
    // isPlayer does that.
    node.tag = RaceTag::Player;
    node.layer = RaceLayer::Car;
    auto& body = node.Add<RigidBody>(BodySettings{
        .mass = shape.mass, .friction = 0, .angularDamping = shape.angularDamping, .inertiaScale = shape.inertiaScale});
    // The box is centred half its height above the clearance, so its underside stays clear of the
    // node's origin: a height of 1.2 and a clearance of 0.3 put the centre at 0.9 and the bottom
    // at 0.3.
    auto& hull = node.Add<Collider>(ColliderSettings{BoxShape{shape.size}, {0, shape.clearance + shape.size.y / 2, 0}});
    auto& slot = node.Add<CarRender>();
    auto& car = node.Add<CarController>(body, isPlayer);
    // The car keeps a pointer and not a copy, so the loaded asset has to outlive it.
    car.carMovementParameters = &Content().Load<CarMovementParameters>(shape.handling);
    car.SetCarToRoadCollider(hull);
    car.SetCarToCarCollider(hull);
    AddWheels(node, body, car, shape);
    AddEffects(node, car, shape);
    AddShield(node, car, shape);
    car.engineSoundControl = &node.AddChild("Sound").Add<EngineSoundControl>(car, sounds);
    node.Add<FreezeController>(car);
    // The listener hangs on the parent, beside the car, so it does not inherit the car's movement.
    // For other cars nothing is set here.
    if (isPlayer) car.audioListenPos = &parent.AddChild("AudioListener").Add<AudioListenPos>();
    // Connected before the car is returned, so a caller that fills the slot afterwards is heard.
    // The captured references are to components of the car's node, not to locals of this function,
    // and stay valid after it returns.
    slot.assembled.Connect(car, [&car, &slot] { car.TakeOverBody(slot); });
    return car;
}

} // namespace ribbon
