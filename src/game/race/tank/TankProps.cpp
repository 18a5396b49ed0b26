// The tank track's props: the targets beside the road and the crates of ammunition on it. A track file places them
// as `{"prop": "target", ...}` and `{"prop": "ammo", ...}`.

#include <fmt/format.h>

#include "art/model/Model.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "game/race/LevelMapControl.h"
#include "game/race/RaceTags.h"
#include "game/race/hazards/HazardPlace.h"
#include "game/race/props/PropSite.h"
#include "game/race/tank/TargetDestroy.h"
#include "game/race/tank/WeaponCollect.h"

namespace ribbon {
namespace {

constexpr float kCrateReach = 2.6f; ///< metres across that a crate is taken over, wider than it looks
constexpr float kCrateDepth = 3.4f; ///< metres along the road: a tank at top speed cannot step over it

struct TargetSettings {
    WeaponType weapon = WeaponType::Bullet;
    int hits = 4;

    void Describe(Fields& fields) {
        fields("weapon", weapon)("hits", hits);
        fields.Check(hits >= 1 && hits <= 12, "a target takes 1 to 12 hits");
    }
};

struct AmmoSettings {
    int shots = 6;
    std::vector<float> across; ///< metres to the right of the prop's place of each crate; one in its place unless given

    void Describe(Fields& fields) {
        fields("shots", shots)("across", across);
        fields.Check(shots >= 1 && shots <= 60, "a crate holds 1 to 60 shots");
        fields.Check(across.size() <= 6, "a row has at most 6 crates");
    }
};

void BuildTarget(PropSite& site) {
    const auto settings = site.Read<TargetSettings>();
    const bool rocket = settings.weapon == WeaponType::Rocket;
    const std::string look = rocket ? "Tank/bunker" : "Tank/target";
    Node& node = site.node;
    // Shots tell targets apart by name, so each of a track has its own.
    node.name = fmt::format("Target_{}", site.map.targetDestroys.size() + 1);

    const auto whole = site.LoadLook(look);
    Node& intact = art::AddModel(node, *whole);
    Node& wreck = art::AddModel(node, *art::LoadModel(look + "Wreck"));
    for (Node* shown : {&intact, &wreck}) shown->SetLocalScale(Vec3(site.thing.scale));
    Vec3 center;
    BoxShape box = BoxOf(*whole, center);
    box.size *= site.thing.scale;
    center *= site.thing.scale;
    node.tag = RaceTag::TargetDestroy;
    node.layer = RaceLayer::Obstacle;
    Collider& collider = node.Add<Collider>(ColliderSettings{.shape = box, .center = center});
    Node& aim = node.AddChild("PosTarget", center);
    auto& target = node.Add<TargetDestroy>(collider, intact, wreck, aim);
    target.weaponType = settings.weapon;
    target.numberBulletNeed = settings.hits;
    Node& blast = node.AddChild("Blast", center);
    ribbon::AddEffect(blast, rocket ? "RocketExplosion" : "Explosion");
    ribbon::AddEffect(blast, "Debris");
    Node& smoke = node.AddChild("Smoke", center * 0.5f);
    AddLiveEffect(smoke, "Burning");
    target.parExplosion = {&blast, &smoke};
    site.map.targetDestroys.push_back(&target);
    target.Init();
}

void BuildAmmo(PropSite& site) {
    const auto settings = site.Read<AmmoSettings>();
    const std::vector<float> across = settings.across.empty() ? std::vector<float>{0} : settings.across;
    for (const float x : across) {
        Node& crate = site.node.AddChild(fmt::format("Ammo_{}", site.map.weaponCollects.size() + 1), {x, 0, 0});
        Node& box = site.AddLook(crate, "Tank/ammoCrate");
        crate.tag = RaceTag::WeaponCollect;
        crate.layer = RaceLayer::Pickup;
        Collider& trigger = crate.Add<Collider>(ColliderSettings{
            .shape = BoxShape{{kCrateReach, 3, kCrateDepth}},
            .center = {0, 1.5f, 0},
            .isTrigger = true,
            .meets = MaskOf(RaceLayer::Car),
        });
        ParticleEffect& fx = ribbon::AddEffect(crate, "BoxPickup", {0, 1.1f, 0});
        auto& pickup = crate.Add<WeaponCollect>(trigger, box, fx);
        pickup.countBulletReceive = settings.shots;
        site.map.weaponCollects.push_back(&pickup);
    }
}

} // namespace

void BuildTankProp(PropSite& site) {
    site.kind == "target" ? BuildTarget(site) : BuildAmmo(site);
}

} // namespace ribbon
