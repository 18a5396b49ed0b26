// The hazards that shoot: a turret's lines of tracer down the road, a cannon's heavy shots across it, and a rocket
// that lifts off from a pad in the road.
#include "art/sound/SoundLibrary.h"
#include "engine/animation/NodeAnimator.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/race/RaceTags.h"
#include "game/race/hazards/AutoShooter.h"
#include "game/race/hazards/BulletPlane.h"
#include "game/race/hazards/DelayDestroy.h"
#include "game/race/hazards/HazardPlace.h"
#include "game/race/hazards/RocketFireLoop.h"
#include "game/race/hazards/ShootInterval.h"
#include "game/race/props/PropCue.h"
#include "game/race/props/PropSite.h"
#include "game/race/track/RoadLayout.h"

namespace ribbon {
namespace {

constexpr float kGantryHeight = 5.5f; ///< metres above the road of a turret's barrels
constexpr float kTurretStrike = 55;   ///< metres back along the road at which a turret's shots meet it
constexpr float kShotRadius = 0.35f;  ///< metres, of a turret's shot
constexpr float kMuzzleHeight = 1.1f; ///< metres above the road of a cannon's muzzles
constexpr float kRecoilSeconds = 0.35f;

} // namespace

void AddShooter(const HazardPlace& place) {
    place.Allow({"spread", "every", "speed", "life", "firing", "strike", "gun", "when"});
    const float spread = place.Number("spread", 3, 0.5f, 6);
    const float strike = place.Number("strike", kTurretStrike, 15, 150);
    art::AddModel(place.root, *place.Model("model", "Hazards/turret"));
    // Both barrels look back down the road at the cars, tipped so that their shots meet the road `strike` metres
    // away: the line is only at a car's height over its last stretch, where it bursts.
    const Quat aim = LookRotation(glm::normalize(Vec3(0, -kGantryHeight, -strike)));
    Node& left = place.root.AddChild("Left barrel", {-spread, kGantryHeight, 0}, aim);
    Node& right = place.root.AddChild("Right barrel", {spread, kGantryHeight, 0}, aim);
    for (Node* barrel : {&left, &right}) art::AddModel(*barrel, *place.Model("gun", "Hazards/turretGun"));
    Node& shots = place.loose.AddChild("Shots");
    const float speed = place.Number("speed", 100, 20, 200);
    const float life = place.Number("life", 5, 0.2f, 10);
    auto maker = [speed, life](Node& parent) -> BulletPlane& {
        Node& shot = parent.AddChild("Shot");
        auto& body = shot.Add<RigidBody>(BodySettings{.mass = 2, .isSwept = true});
        body.useGravity = false;
        body.passesThrough = MaskOf(RaceLayer::Rail);
        Node& look = shot.AddChild("Tracer");
        AddDeadly(look, SphereShape{kShotRadius});
        art::AddModel(look, *art::LoadModel("Hazards/tracer"));
        Node& trail = shot.AddChild("Trail");
        trail.Add<ParticleEffect>("BulletTrail").playsOnEnable = true;
        ParticleEffect& burst = AddEffect(shot, "BulletHit");
        auto& bullet = shot.Add<BulletPlane>(body, look, &trail, &burst);
        bullet.speed = speed;
        bullet.lifeTime = life;
        shot.SetActive(false);
        return bullet;
    };
    auto& shooter = place.root.Add<AutoShooter>(shots, maker, left, right);
    shooter.fireInterval = place.Number("every", 0.1f, 0.05f, 5);
    shooter.parFireLeft = &AddEffect(left, "MuzzleFlash");
    shooter.parFireRight = &AddEffect(right, "MuzzleFlash");
    // With a `when`, it waits for the first car to cross that place, and then fires for the rest of the race.
    const bool waits = place.Entry().Has("when");
    shooter.SetShoot(place.Entry().Get("firing", !waits));
    if (waits) {
        Node& cue = place.root.AddChild("Cue");
        AddTriggerAcrossRoad(cue, place.layout, place.thing.at + place.Number("when", 0, -400, 400));
        cue.Add<PropCue>([&shooter] { shooter.SetShoot(true); });
    }
    AudioSource& sound = AddHazardSound(place.root, "Hazards/Shot");
    const auto clip = art::Sound("Hazards/Shot");
    shooter.onVolley = [&sound, clip] { sound.PlayOneShot(clip, 0.5f); };
    // The two lines where they are low enough to hit a car, with a car's width to either side.
    const float low = strike * 2.2f / kGantryHeight;
    for (const float x : {-spread, spread}) AddZone(place.root, {1.5f, 3, low}, {x, 1.5f, -strike + low / 2});
}

void AddGun(const HazardPlace& place) {
    place.Allow({"side", "every", "speed", "two", "radius", "life"});
    const int side = place.Side("side", -1);
    const float radius = place.Number("radius", 0.7f, 0.2f, 2);
    const float speed = place.Number("speed", 16, 3, 60);
    const float life = place.Number("life", 4, 0.5f, 20);
    const float edge = place.width + kShoulder + 2.5f;
    // It stands beyond the barrier and fires across the road, square to it.
    Node& gun = place.root.AddChild("Gun", {side * edge, 0, 0}, LookRotation(Vec3(-side, 0, 0)));
    Node& barrel = gun.AddChild("Barrel");
    art::AddModel(barrel, *place.Model("model", "Hazards/cannon"));
    Node& muzzle = barrel.AddChild("Muzzle", {0, kMuzzleHeight, 1.8f});
    Node& muzzle1 = barrel.AddChild("Muzzle 1", {0, kMuzzleHeight + 2.2f, 1.8f});

    auto& animator = gun.Add<NodeAnimator>(NodeAnimator::Pace::EveryFrame);
    animator.AddState("Idle", 1).Loop();
    const float mass = 60;
    auto maker = [radius, life, mass](Node& parent) -> RigidBody& {
        Node& shot = parent.AddChild("Cannon shot");
        auto& body = shot.Add<RigidBody>(BodySettings{.mass = mass, .isSwept = true, .friction = 0.8f});
        body.passesThrough = MaskOf(RaceLayer::Rail);
        AddDeadly(shot, SphereShape{radius});
        art::AddModel(shot, *art::LoadModel("Hazards/cannonShot")).SetLocalScale(Vec3(radius));
        shot.Add<DelayDestroy>().timeDestroy = life;
        return body;
    };
    auto& cannon = gun.Add<ShootInterval>(maker, animator);
    animator.AddState("Shoot", kRecoilSeconds)
        .Pose([&barrel](float t) {
            barrel.SetLocalPosition({0, 0, -0.6f * std::sin(t * glm::pi<float>())});
        })
        .OnEnd([&cannon] { cannon.OnShootDone(); });
    cannon.timeInterval = place.Number("every", 2, 0.3f, 20);
    cannon.force = mass * speed;
    cannon.posShoot = &muzzle;
    cannon.posShoot1 = &muzzle1;
    cannon.isShootPos1 = place.Entry().Get("two", false);
    cannon.listPar = {&AddEffect(muzzle, "MuzzleFlash"), &AddEffect(muzzle1, "MuzzleFlash")};
    AudioSource& sound = AddHazardSound(gun, "Hazards/Cannon");
    cannon.onShot = [&sound] { sound.Play(); };
}

void AddRocket(const HazardPlace& place) {
    place.Allow({"rise", "pad"});
    const float rise = place.Number("rise", 40, 5, 200);
    art::AddModel(place.root, *place.Model("pad", "Hazards/rocketPad"));
    Node& rocket = place.root.AddChild("Rocket");
    AddDeadly(rocket, CapsuleShape{0.8f, 4.5f}, {0, 2.25f, 0}, true);
    art::AddModel(rocket, *place.Model("model", "Hazards/rocket"));
    rocket.AddChild("Trail").Add<ParticleEffect>("RocketTrail").playsOnEnable = true;
    auto& loop = place.root.Add<RocketFireLoop>(rocket, Vec3(0), Vec3(0, rise, 0));
    ParticleEffect& smoke = AddEffect(place.root, "RocketLaunch");
    AudioSource& sound = AddHazardSound(place.root, "Hazards/Launch");
    loop.onLaunch = [&smoke, &sound] {
        smoke.Restart();
        sound.Play();
    };
    AddZone(place.root, {3.4f, 3, 3.4f}, {0, 1.5f, 0});
}

} // namespace ribbon
