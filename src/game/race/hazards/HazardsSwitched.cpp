// The hazards that come and go in place: a barrier or wall that is live for a while, a flame that bursts from a
// vent, and a refuse lorry that spills bags into the lane beside it.
#include "art/sound/SoundLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/race/RaceTags.h"
#include "game/race/hazards/AttackerInterval.h"
#include "game/race/hazards/CallBackParticle.h"
#include "game/race/hazards/FireAttack.h"
#include "game/race/hazards/HazardPlace.h"
#include "game/race/hazards/HazardReturn.h"
#include "game/race/hazards/ObstacleGarbag.h"

namespace ribbon {
namespace {

constexpr float kBagRadius = 0.45f; ///< metres
constexpr float kBagMass = 12;      ///< kg: light enough for a car to knock aside
constexpr float kDropHeight = 3.2f; ///< metres above the road
constexpr float kZoneMargin = 0.5f; ///< metres round what a switched danger covers
constexpr float kConeMass = 5;      ///< kg
constexpr float kConeStep = 3;      ///< metres between cones, leading up to a barrier

/// Cones that lead up to a barrier on the side it closes, knocked flying by whoever drives into them.
void AddCones(const HazardPlace& place, int count, float across) {
    const auto look = art::LoadModel("City/cone");
    for (int i = 0; i < count; ++i) {
        const float t = count > 1 ? float(i) / float(count - 1) : 1.f;
        Node& cone = place.root.AddChild("Cone", {across * t, 0.02f, -kConeStep * float(count - i)});
        cone.tag = RaceTag::ObstacleNoDie;
        cone.layer = RaceLayer::Debris;
        cone.Add<RigidBody>(BodySettings{.mass = kConeMass, .friction = 0.8f, .mayRest = true});
        cone.Add<Collider>(ColliderSettings{.shape = BoxShape{{0.5f, 0.8f, 0.5f}}, .center = {0, 0.4f, 0}});
        art::AddModel(cone, *look);
    }
}

Vec3 SizeOf(const HazardPlace& place, Vec3 fallback) {
    const Vec3 size = place.Entry().Get("size", fallback);
    if (glm::any(glm::lessThanEqual(size, Vec3(0)))) place.Entry()["size"].Fail("must be above 0 every way");
    return size;
}

} // namespace

void AddAttacker(const HazardPlace& place) {
    place.Allow({"delay", "pause", "on", "effect", "size", "base", "cones"});
    const Vec3 size = SizeOf(place, {6, 1.6f, 0.6f});
    if (place.Entry().Has("base")) art::AddModel(place.root, *place.Model("base", ""));
    Node& live = place.root.AddChild("Live");
    AddDeadly(live, BoxShape{size}, {0, size.y / 2, 0}, true);
    art::AddModel(live, *place.Model("model", "Hazards/pulseWall"));
    // Sparks crackle along it while it is live, unless the entry names another effect or "" for none.
    ParticleEffect* effect = nullptr;
    if (const auto name = place.Entry().Get<std::string>("effect", "Sparks"); !name.empty())
        effect = &AddEffect(place.root, name, {0, size.y, 0});
    auto& attacker = place.root.Add<AttackerInterval>(effect, &live);
    attacker.timDelay = place.Number("delay", 0, 0, 60);
    attacker.timeInterval = place.Number("pause", 2, 0.2f, 60);
    attacker.timeExists = place.Number("on", 2, 0.2f, 60);
    AudioSource& sound = AddHazardSound(place.root, "Hazards/Clank");
    attacker.onChange = [&sound](bool) { sound.Play(); };
    AddZone(place.root, size + Vec3(2 * kZoneMargin, 0, 2 * kZoneMargin), {0, size.y / 2, 0});
    // The cones taper in from the barrier's outer end toward its middle, the way a lane is closed.
    const int cones = int(place.Number("cones", 0, 0, 12));
    if (cones > 0) AddCones(place, cones, 0);
}

void AddFlame(const HazardPlace& place) {
    place.Allow({"delay", "burn", "effect", "size"});
    const Vec3 size = SizeOf(place, {2.4f, 5, 2.4f});
    art::AddModel(place.root, *place.Model("model", "Hazards/flameVent"));
    // The flame's effect burns along its +z: up, so that the column of fire is seen from far down the road.
    Node& jet = place.root.AddChild("Jet", Vec3(0), glm::angleAxis(glm::radians(-90.f), kRight));
    ParticleEffect& fire = jet.Add<ParticleEffect>(place.Entry().Get<std::string>("effect", "FlameBurst"));
    Node& burning = place.root.AddChild("Burning");
    AddDeadly(burning, BoxShape{size}, {0, size.y / 2, 0}, true);
    auto& flame = place.root.Add<FireAttack>(fire, burning);
    jet.Add<CallBackParticle>(flame);
    flame.timeDelay = place.Number("delay", 1, 0.1f, 30);
    flame.timeDelayHideCollider = place.Number("burn", 2, 0.1f, 30);
    AudioSource& sound = AddHazardSound(place.root, "Hazards/Flame");
    flame.onFlame = [&sound] { sound.Play(); };
    AddZone(place.root, size + Vec3(2 * kZoneMargin, 0, 2 * kZoneMargin), {0, size.y / 2, 0});
}

void AddGarbage(const HazardPlace& place) {
    place.Allow({"bags", "every", "life", "bag"});
    Node& lorry = place.root.AddChild("Lorry", Vec3(0), glm::angleAxis(glm::pi<float>(), kUp));
    const auto look = place.Model("model", "City/refuseLorry");
    Vec3 center;
    AddDeadly(lorry, BoxOf(*look, center), center);
    art::AddModel(lorry, *look);
    AddLiveEffect(lorry, "ExhaustSmoke", {-0.9f, 0.5f, look->bounds.max.z});
    Vec3 unused;
    const BoxShape body = BoxOf(*look, unused);
    AddZone(place.root, body.size + Vec3(1, 0, 4), {0, body.size.y / 2, 0});
    place.root.Add<HazardReturn>();

    const auto bagLook = place.Model("bag", "City/bag");
    const float life = place.Number("life", 6, 0.5f, 60);
    auto maker = [bagLook, life](Node& parent) -> ObsTrashBag& {
        Node& bag = parent.AddChild("Bag");
        bag.tag = RaceTag::ObstacleNoDie;
        bag.layer = RaceLayer::Debris;
        auto& body = bag.Add<RigidBody>(
            BodySettings{.mass = kBagMass, .friction = 0.9f, .angularDamping = 0.5f, .mayRest = true});
        body.passesThrough = MaskOf(RaceLayer::Rail);
        bag.Add<Collider>(ColliderSettings{.shape = SphereShape{kBagRadius}});
        art::AddModel(bag, *bagLook);
        auto& trash = bag.Add<ObsTrashBag>();
        trash.time = life;
        return trash;
    };
    auto& garbage = place.root.Add<ObstacleGarbag>(maker);
    garbage.numOfBag = int(place.Number("bags", 4, 1, 12));
    // Bags tumble from the hopper at the back, which faces the oncoming cars, into its own lane.
    const float back = -body.size.z / 2 - 0.8f;
    for (const float x : {-0.9f, 0.f, 0.9f})
        garbage.listTrs.push_back(&place.root.AddChild("Drop", {x, kDropHeight, back}));
    AudioSource& sound = AddHazardSound(place.root, "Hazards/Bag");
    const auto clip = art::Sound("Hazards/Bag");
    garbage.onBag = [&sound, clip](ObsTrashBag&) { sound.PlayOneShot(clip, 0.8f); };
    // The crew empties a bin every few seconds; the first spill comes soon after the start.
    const float every = place.Number("every", 5, ObstacleGarbag::kBurstSeconds + 0.5f, 60);
    // A lorry that a shield smashed spills nothing until it is back.
    struct Spill {
        static void Next(ObstacleGarbag& crew, const Node& lorry, float wait, float every) {
            crew.After(wait, [&crew, &lorry, every] {
                if (lorry.IsActive()) crew.CreateBag();
                Next(crew, lorry, every, every);
            });
        }
    };
    Spill::Next(garbage, lorry, 1, every);
}

} // namespace ribbon
