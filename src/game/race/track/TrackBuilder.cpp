#include "game/race/track/TrackBuilder.h"

#include <fmt/format.h>

#include "engine/data/Resources.h"
#include "engine/graphics/Camera.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "game/race/LevelMapControl.h"
#include "game/race/RaceTags.h"
#include "game/race/hazards/HazardBuilder.h"
#include "game/race/props/InCreaseSpeedRoadBox.h"
#include "game/race/props/ItemCoinMachine.h"
#include "game/race/props/PropBuilder.h"
#include "game/race/skills/BoxSecretItem.h"
#include "game/race/track/TrackArt.h"

namespace ribbon {
namespace {

constexpr float kAfterFinish = 20;     ///< metres past the line of the checkpoint that a lap begins with
constexpr float kTriggerDepth = 4;     ///< metres along the road: a car at top speed cannot step over it in one go
constexpr float kTriggerHeight = 8;    ///< metres
constexpr float kGridRow = 9;          ///< metres between the rows of the grid
constexpr float kGridColumn = 2.6f;    ///< metres to either side of the middle
constexpr float kGridStagger = 3;      ///< metres by which the right column stands back
constexpr float kCoinHeight = 1.4f;    ///< metres above the road
const Vec3 kPadSize{3.2f, 2, 5};       ///< metres of its trigger
constexpr float kBoxHeight = 1.3f;     ///< metres above the road of an item box's middle
constexpr float kBoxReach = 0.7f;      ///< of the road's half width, to the outer boxes of a row
const Vec3 kBoxSize{2.2f, 2.2f, 2.2f}; ///< metres of its trigger: a row leaves no gap that a car slips through

/// Keeps a node under the camera, for what lies so far off that it never seems to move.
class FollowsCamera : public Component {
public:
    using Component::Component;

private:
    void LateUpdate() override {
        if (const Camera* camera = Camera::Main()) {
            const Vec3 eye = camera->GetNode().Position();
            GetNode().SetPosition({eye.x, GetNode().Position().y, eye.z});
        }
    }
};

/// Keeps a track's art for as long as its track stands. A track's art is some twenty megabytes, so it is let go with
/// the last track of its file, unless the next race, made before the last one goes, is on that file too.
class ArtHolder : public Component {
public:
    ArtHolder(Node& node, std::shared_ptr<const TrackArt> art) : Component(node), art(std::move(art)) {}

    const std::string& Path() const { return art ? art->file.path : kNone; }
    void LetGo() {
        art.reset();
        Content().ReleaseUnused<TrackArt>();
    }

private:
    inline static const std::string kNone;

    void OnDestroy() override { LetGo(); }

    std::shared_ptr<const TrackArt> art;
};

/// A node on the road's surface at a distance, `offset` metres to the right of its middle.
Node& OnRoad(Node& parent, std::string name, const RoadLayout& layout, float distance, float offset = 0,
             float height = 0) {
    const SplineSample at = layout.At(distance);
    return parent.AddChild(std::move(name), at.TransformPoint({offset, height, 0}), LookRotation(at.forward, at.up));
}

Collider& AddTrigger(Node& node, Vec3 size, Vec3 center) {
    return node.Add<Collider>(ColliderSettings{.shape = BoxShape{size}, .center = center, .isTrigger = true});
}

void AddDrawn(Node& parent, const ArtChunk& chunk) {
    if (chunk.surfaces.empty()) return;
    auto& renderer = parent.AddChild(chunk.name).Add<MeshRenderer>(chunk.surfaces);
    renderer.drawDistance = chunk.drawDistance;
    renderer.drawFrom = chunk.drawFrom;
    renderer.occluders = chunk.occluders;
}

void AddPhysics(Node& track, const TrackArt& art) {
    for (const auto& mesh : art.roadColliders) {
        Node& road = track.AddChild("Road");
        road.tag = RaceTag::Road;
        road.layer = RaceLayer::Road;
        road.Add<Collider>(ColliderSettings{.shape = MeshShape{mesh}});
    }
    // Rails carry no tag: a shield smashes what is tagged a wall, and nothing must smash the sides of the road.
    Node& rails = track.AddChild("Rails");
    rails.layer = RaceLayer::Rail;
    for (const RailBox& rail : art.rails) {
        rails.Add<Collider>(
            ColliderSettings{.shape = RailShape{rail.size}, .center = rail.center, .rotation = rail.rotation});
    }
    Node& land = track.AddChild("Land", {art.middle.x, kGroundLevel - 1, art.middle.z});
    land.layer = RaceLayer::OffRoad;
    land.Add<Collider>(ColliderSettings{.shape = BoxShape{{8000, 2, 8000}}});
}

void AddMovers(LevelMapControl& map, const TrackArt& art) {
    Node& parent = map.GetNode().AddChild("Moving");
    for (const PlacedModel& placed : art.movers) {
        Node& node = parent.AddChild("Model", placed.position, placed.rotation);
        node.SetLocalScale(Vec3(placed.scale));
        if (placed.lap == 0) {
            art::AddMovingParts(node, *placed.model, art.chunks.front().drawDistance);
            continue;
        }
        art::AddModel(node, *placed.model);
        (placed.lap == 1 ? map.listObjLapOne : map.listObjLapTwo).push_back(&node);
    }
}

void AddPad(LevelMapControl& map, const TrackArt& art, const TrackThing& thing, int number) {
    Node& pad = OnRoad(map.GetNode(), fmt::format("Pad_{}", number), art.layout, thing.at, thing.offset, 0.02f);
    pad.tag = RaceTag::SpeedPad;
    pad.layer = RaceLayer::Pickup;
    art::AddModel(pad, *art::LoadModel("Props/speedPad"));
    Node& glow = pad.AddChild("Glow");
    glow.Add<ParticleEffect>("PadIdle").playsOnEnable = true;
    ParticleEffect& burst = AddEffect(pad, "PadHit");
    Collider& trigger = AddTrigger(pad, kPadSize, {0, kPadSize.y / 2, 0});
    map.inCreaseSpeedRoadBoxes.push_back(&pad.Add<InCreaseSpeedRoadBox>(trigger, glow, burst));
}

void AddCoin(LevelMapControl& map, const TrackArt& art, const TrackThing& thing) {
    Node& holder = OnRoad(map.GetNode(), "CoinMachine", art.layout, thing.at, thing.offset, kCoinHeight);
    holder.tag = RaceTag::CoinMachine;
    holder.layer = RaceLayer::Pickup;
    Node& coin = holder.AddChild("Coin");
    art::AddModel(coin, *art::LoadModel("Props/luckyCoin"));
    Collider& trigger = holder.Add<Collider>(ColliderSettings{.shape = SphereShape{1.8f}, .isTrigger = true});
    map.itemCoinMachine = &holder.Add<ItemCoinMachine>(trigger, coin);
}

void AddBoxes(LevelMapControl& map, const TrackArt& art, const TrackThing& thing, int& number) {
    const auto look = art::LoadModel("Props/itemBox");
    const float reach = kBoxReach * art.layout.Width();
    for (int box = 0; box < thing.count; ++box) {
        const float offset = thing.count == 1 ? 0 : -reach + 2 * reach * float(box) / float(thing.count - 1);
        Node& node =
            OnRoad(map.GetNode(), fmt::format("ItemBox_{}", number++), art.layout, thing.at, offset, kBoxHeight);
        node.tag = RaceTag::BoxSecret;
        node.layer = RaceLayer::Pickup;
        Node& shown = node.AddChild("Box");
        art::AddModel(shown, *look);
        Collider& trigger = AddTrigger(node, kBoxSize, Vec3(0));
        map.boxSecretItems.push_back(
            &node.Add<BoxSecretItem>(trigger, shown, AddEffect(node, "BoxBreak"), AddEffect(node, "BoxPickup")));
    }
}

Node& AddCheckpoint(Node& parent, const TrackArt& art, float at, SpawnObjectType respawn, int number, float triggerAt) {
    Node& checkpoint = OnRoad(parent, fmt::format("Checkpoint_{}", number), art.layout, at);
    checkpoint.tag = RaceTag::Spawn;
    const float across = 2 * (art.layout.Width() + kShoulder);
    AddTrigger(checkpoint, {across, kTriggerHeight, kTriggerDepth}, {0, kTriggerHeight / 2, triggerAt - at});
    checkpoint.Add<SpawnObject>(respawn);
    return checkpoint;
}

void AddCheckpoints(LevelMapControl& map, const TrackArt& art) {
    std::vector<const TrackThing*> checkpoints;
    for (const TrackThing& thing : art.things) {
        if (thing.kind == ThingKind::checkpoint) checkpoints.push_back(&thing);
    }
    std::ranges::sort(checkpoints, {}, &TrackThing::at);
    Node& parent = map.GetNode().AddChild("Checkpoints");
    int number = 1;
    for (const TrackThing* checkpoint : checkpoints)
        AddCheckpoint(parent, art, checkpoint->at, checkpoint->respawn, number++, checkpoint->at);
    // A lap is counted at the line; from that same moment a wrecked car must come back beyond it, never before it.
    if (art.file.laps > 1)
        AddCheckpoint(parent, art, art.finish + kAfterFinish, SpawnObjectType::fixed_position, 0, art.finish);
}

void AddFinish(LevelMapControl& map, const TrackArt& art) {
    Node& finish = OnRoad(map.GetNode(), "Finish", art.layout, art.finish);
    finish.tag = art.file.tank ? RaceTag::FinishDestroyMap : art.file.tryCar ? RaceTag::FinishTryCar : RaceTag::Finish;
    const float across = 2 * (art.layout.Width() + kShoulder);
    AddTrigger(finish, {across, kTriggerHeight, kTriggerDepth}, {0, kTriggerHeight / 2, 0});
    map.trsFinish = &finish;
    for (const float side : {-1.f, 1.f}) {
        ParticleEffect& fireworks = AddEffect(finish, "Fireworks", {side * (across / 2 + 6), 0, 6});
        map.parFinishFires.push_back(&fireworks);
    }
}

void AddGrid(LevelMapControl& map, const TrackArt& art) {
    Node& grid = map.GetNode().AddChild("Grid");
    for (int slot = 0; slot < 6; ++slot) {
        const float side = slot % 2 == 0 ? -1.f : 1.f;
        const float back = float(slot / 2) * kGridRow + (side > 0 ? kGridStagger : 0);
        map.startPos.push_back(
            &OnRoad(grid, fmt::format("Grid_{}", slot), art.layout, art.grid - back, side * kGridColumn));
    }
}

} // namespace

LevelMapControl& BuildTrack(Node& parent, const std::string& path) {
    const std::shared_ptr<const TrackArt> art = LoadTrackArt(path);
    LevelMapControl& map = BuildTrack(parent, *art);
    map.GetNode().Add<ArtHolder>(art);
    return map;
}

void LetGoOfTrack(LevelMapControl& map, const std::string& next) {
    ArtHolder* holder = map.GetNode().Find<ArtHolder>();
    if (!holder || holder->Path() == next) return;
    for (MeshRenderer* renderer : map.GetNode().FindAll<MeshRenderer>()) renderer->surfaces.clear();
    holder->LetGo();
}

LevelMapControl& BuildTrack(Node& parent, const TrackArt& art) {
    LevelMapControl& map = parent.AddChild(art.file.path).Add<LevelMapControl>();
    Node& track = map.GetNode();

    map.mapType = art.theme.mapType;
    map.isMapBoss = art.file.boss;
    map.levelConfig.lapsNumber = art.file.laps;
    map.levelConfig.environment = art.sky.environment;
    for (Spline& spline : art.layout.Splines()) map.levelPieceDatas.push_back({std::move(spline), art.layout.Width()});

    Node& drawn = track.AddChild("Art");
    for (const ArtChunk& chunk : art.chunks) AddDrawn(drawn, chunk);
    AddDrawn(drawn, art.land);
    if (!art.skyline.surfaces.empty()) {
        AddDrawn(drawn, art.skyline);
        drawn.Children().back()->Add<FollowsCamera>();
    }
    AddPhysics(track, art);
    AddMovers(map, art);

    int pads = 0;
    int boxes = 0;
    for (const TrackThing& thing : art.things) {
        if (thing.kind == ThingKind::pad) AddPad(map, art, thing, pads++);
        if (thing.kind == ThingKind::coin) AddCoin(map, art, thing);
        if (thing.kind == ThingKind::boxes) AddBoxes(map, art, thing, boxes);
    }
    AddProps(map, art);
    AddHazards(map, art);
    AddCheckpoints(map, art);
    AddFinish(map, art);
    AddGrid(map, art);
    map.CalculateLenghtMap();
    return map;
}

} // namespace ribbon
