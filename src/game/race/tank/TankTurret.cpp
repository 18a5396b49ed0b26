// How the tank's turret is put together: its zone, its gun mount and the two kinds of shot it fires.

#include "art/model/Model.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/race/RaceTags.h"
#include "game/race/tank/DestroyTankCtrl.h"
#include "game/race/tank/GunRotate.h"
#include "game/race/tank/Weapon.h"

namespace ribbon {
namespace {

constexpr const char* kShotTag = "Bullet";
/// The zone, in the car's frame: far ahead, and wide enough to take in the targets on both sides of the road.
const Vec3 kZoneSize{56, 16, 54};
const Vec3 kZoneCenter{0, 4, 21};
constexpr float kBulletSpeed = 100; ///< metres a second
constexpr float kRocketSpeed = 70;

struct ShotLook {
    const char* model;
    const char* trail;
    const char* burst;
    float radius; ///< metres, of what meets the target
    float speed;
};

Weapon& MakeShot(Node& parent, const ShotLook& look) {
    Node& shot = parent.AddChild(look.model);
    shot.tag = kShotTag;
    shot.layer = RaceLayer::Debris;
    auto& body = shot.Add<RigidBody>(BodySettings{.mass = 1, .isSwept = true});
    body.useGravity = false;
    // It stops for nothing, and meets only what a car would steer round: the targets among that.
    body.passesThrough = kAllLayers;
    shot.Add<Collider>(ColliderSettings{.shape = SphereShape{look.radius}, .meets = MaskOf(RaceLayer::Obstacle)});
    Node& seen = shot.AddChild("Look");
    art::AddModel(seen, *art::LoadModel(std::string("Tank/") + look.model));
    Node& trail = shot.AddChild("Trail");
    trail.Add<ParticleEffect>(look.trail).playsOnEnable = true;
    ParticleEffect& burst = AddEffect(shot, look.burst);
    auto& weapon = shot.Add<Weapon>(body, seen, &trail, burst);
    weapon.curSpeed = look.speed;
    shot.SetActive(false);
    return weapon;
}

} // namespace

DestroyTankCtrl& AddTankTurret(Node& carNode, CarRender& render, Node& world) {
    Node& zone = carNode.AddChild("DestroyTank", kZoneCenter);
    zone.Add<Collider>(
        ColliderSettings{.shape = BoxShape{kZoneSize}, .isTrigger = true, .meets = MaskOf(RaceLayer::Obstacle)});
    auto& gun = zone.Add<GunRotate>(render);
    Node& shots = world.AddChild("Tank shots");
    auto& turret = zone.Add<DestroyTankCtrl>(
        render, gun, shots,
        [](Node& parent) -> Weapon& {
            return MakeShot(parent, {"shell", "BulletTrail", "BulletHit", 0.3f, kBulletSpeed});
        },
        [](Node& parent) -> Weapon& {
            return MakeShot(parent, {"missile", "RocketTrail", "RocketExplosion", 0.45f, kRocketSpeed});
        });
    zone.SetActive(false);
    return turret;
}

} // namespace ribbon
