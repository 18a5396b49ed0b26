/*
 * Builds the hazards of a track from its file entries. AddHazards looks up each entry's kind in a
 * table, sets up two nodes for it and hands them to that kind's maker in a HazardPlace. The maker
 * reads its members through the checked readers here, which fail on the entry itself when a value
 * is wrong, and assembles its parts with the shared helpers for sounds, effects and colliders.
 * Both nodes are then registered with the map.
 */
#include "game/race/hazards/HazardBuilder.h"

#include "art/sound/SoundLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "game/race/LevelMapControl.h"
#include "game/race/RaceTags.h"
#include "game/race/hazards/HazardPlace.h"
#include "game/race/hazards/SimpleRotation.h"
#include "game/race/track/TrackArt.h"

namespace ribbon {
namespace {

constexpr const char* kObstacleGroup = "VolObs";

const std::vector<std::string_view> kCommon{"hazard", "at", "offset", "turn", "height", "scale", "model"};

using Maker = void (*)(const HazardPlace&);
// Pairs the name written in a track file with its maker. A new kind also has to be added to the
// error text in AddHazards, which is not built from this table.
const std::vector<std::pair<std::string_view, Maker>> kKinds{
    {"ball", AddBall},           {"shooter", AddShooter}, {"gun", AddGun},         {"rocket", AddRocket},
    {"attacker", AddAttacker},   {"flame", AddFlame},     {"traffic", AddTraffic}, {"garbage", AddGarbage},
    {"traveller", AddTraveller}, {"rotator", AddRotator}, {"figures", AddFigures},
};

/// Sets turning every part of a hazard's looks that is named "Beacon": the lamp that shows it is live.
void TurnBeacons(Node& node) {
    for (const auto& child : node.Children()) {
        if (child->name == "Beacon") child->Add<SimpleRotation>();
        TurnBeacons(*child);
    }
}

} // namespace

const Json& HazardPlace::Entry() const {
    return thing.source;
}

// Takes the list by value because the common members are appended to it before the check.
void HazardPlace::Allow(std::vector<std::string_view> own) const {
    own.insert(own.end(), kCommon.begin(), kCommon.end());
    Entry().AllowOnly(own);
}

// Both bounds are themselves allowed. The fallback is returned as it is, without being held to
// them.
float HazardPlace::Number(std::string_view key, float fallback, float min, float max) const {
    if (!Entry().Has(key)) return fallback;
    const auto value = Entry()[key].As<float>();
    if (value < min || value > max) Entry()[key].Fail(fmt::format("must lie between {} and {}", min, max));
    return value;
}

Vec2 HazardPlace::Range(std::string_view key, Vec2 fallback) const {
    if (!Entry().Has(key)) return fallback;
    const auto pair = Entry()[key].As<std::vector<float>>();
    // Equal ends pass, so [2, 2] is accepted, while [3, 1], [-1, 2] and a list of three fail.
    if (pair.size() != 2 || pair[0] < 0 || pair[1] < pair[0]) Entry()[key].Fail("must be [from, to], in seconds");
    return {pair[0], pair[1]};
}

int HazardPlace::Side(std::string_view key, int fallback) const {
    if (!Entry().Has(key)) return fallback;
    const auto side = Entry()[key].As<std::string>();
    if (side != "left" && side != "right") Entry()[key].Fail("must be \"left\" or \"right\"");
    return side == "left" ? -1 : 1;
}

std::shared_ptr<const art::Model> HazardPlace::Model(std::string_view key, const std::string& fallback) const {
    return Entry().Has(key) ? art::LoadModel(Entry()[key]) : art::LoadModel(fallback);
}

AudioSource& AddHazardSound(Node& node, const std::string& clip) {
    auto& source = node.Add<AudioSource>(art::Sound(clip));
    source.spatial = true;
    source.minDistance = 15;
    source.mixerGroup = kObstacleGroup;
    return source;
}

AudioSource& AddHazardLoop(Node& node, const std::string& clip) {
    AudioSource& source = AddHazardSound(node, clip);
    source.loop = source.playsOnEnable = true;
    // On a node that is already running, the moment of enabling has passed, so the loop has to be
    // started here.
    if (source.IsRunning()) source.Play();
    return source;
}

ParticleEffect& AddLiveEffect(Node& parent, std::string_view name, Vec3 localPosition) {
    ParticleEffect& effect = AddEffect(parent, name, localPosition);
    effect.playsOnEnable = true;
    if (effect.IsRunning()) effect.Play();
    return effect;
}

// Replaces the node's own tag and layer, so a node that needs others must carry its deadly
// collider on a child.
Collider& AddDeadly(Node& node, Shape shape, Vec3 center, bool isTrigger) {
    node.tag = RaceTag::Wall;
    node.layer = RaceLayer::Obstacle;
    return node.Add<Collider>(ColliderSettings{.shape = std::move(shape), .center = center, .isTrigger = isTrigger});
}

// Shares the obstacle layer with AddDeadly but does not set the wall tag, which is what tells the
// two apart.
Node& AddZone(Node& parent, Vec3 size, Vec3 center) {
    Node& zone = parent.AddChild("Keep clear");
    zone.layer = RaceLayer::Obstacle;
    zone.Add<Collider>(ColliderSettings{.shape = BoxShape{size}, .center = center, .isTrigger = true});
    return zone;
}

BoxShape BoxOf(const art::Model& model, Vec3& center) {
    center = model.bounds.Center();
    // Every side is at least 0.2, so a flat sheet of 2 by 0 by 3 still gets a box of 2 by 0.2 by
    // 3.
    return BoxShape{glm::max(model.bounds.Size(), Vec3(0.2f))};
}

void AddHazards(LevelMapControl& map, const TrackArt& art) {
    Node* hazards = nullptr;
    int number = 0;
    for (const TrackThing& thing : art.things) {
        if (thing.kind != ThingKind::hazard) continue;
        const auto kind =
            std::ranges::find(kKinds, std::string_view(thing.model), &std::pair<std::string_view, Maker>::first);
        // Fail has to throw here, since the maker is called through this iterator further down.
        if (kind == kKinds.end()) {
            thing.source["hazard"].Fail(
                "names no kind of hazard: ball, shooter, gun, rocket, attacker, flame, traffic, garbage, traveller, "
                "rotator or figures");
        }
        // Made at the first hazard, so a track without any gets no empty node.
        if (!hazards) hazards = &map.GetNode().AddChild("Hazards");
        const SplineSample at = art.layout.At(thing.at);
        // The turn is multiplied on the right, so it goes round the road's own up direction and a
        // hazard on a banked stretch stays flat on it.
        const Quat facing = LookRotation(at.forward, at.up) * glm::angleAxis(glm::radians(thing.turn), kUp);
        // The number runs on across kinds: a ball followed by a flame gives ball_0 and flame_1.
        const std::string name = fmt::format("{}_{}", thing.model, number++);
        Node& root = hazards->AddChild(name, at.TransformPoint({thing.offset, thing.height, 0}), facing);
        root.SetLocalScale(Vec3(thing.scale));
        Node& loose = hazards->AddChild(name + " loose");
        kind->second(HazardPlace{map, art.layout, thing, loose, root, art.layout.Width()});
        // Has to follow the maker, which adds the parts searched here. Beacons under the loose
        // node are not reached.
        TurnBeacons(root);
        map.hazards.push_back(&root);
        map.hazards.push_back(&loose);
    }
}

} // namespace ribbon
