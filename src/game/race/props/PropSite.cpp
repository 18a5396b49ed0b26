/*
 * Builds the props of a track from its entries. AddProps makes one PropSite for each prop and
 * hands it to the builder of its family, which adds looks, triggers, sounds and effects through
 * the site's helpers. Each helper lets the entry override the value that the builder passes in.
 * Reading settings widens the list of allowed members, so the members are checked after the
 * builder has run, and the links between props after the whole loop.
 */
#include "game/race/props/PropSite.h"

#include <fmt/format.h>

#include "art/model/Model.h"
#include "art/sound/SoundLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "game/race/LevelMapControl.h"
#include "game/race/RaceTags.h"
#include "game/race/props/PropBuilder.h"
#include "game/race/props/PropCue.h"
#include "game/race/props/PropLinks.h"
#include "game/race/track/TrackArt.h"

namespace ribbon {
namespace {

constexpr float kTriggerDepth = 4;  ///< metres along the road: a car at top speed cannot step over it in one go
constexpr float kTriggerHeight = 8; ///< metres
constexpr float kHeardFully = 15;   ///< metres within which a prop's sound is at its full volume
constexpr const char* kSoundGroup = "VolObs";

// Every site starts with a copy of this list. A member that the shared helpers read must stand
// here, or CheckMembers rejects the entries that use it.
const std::vector<std::string_view> kCommon{"prop",  "at", "offset", "turn",  "height", "scale", "onRoad",
                                            "model", "id", "when",   "reach", "effect", "sound", "clip"};

struct Pose {
    Vec3 position;
    Quat rotation;
};

/// Where a prop of that entry stands at a distance along the road, `side` -1 mirroring it to the other side.
Pose PoseAt(const TrackArt& art, const TrackThing& thing, float distance, float side, bool onRoad) {
    // The other side is a half turn and not a reflection: offset 3 and turn 90 become offset -3
    // and turn 270.
    const float turn = thing.turn + (side < 0 ? 180 : 0);
    // In the road's own frame, offset and height follow its slope and banking.
    if (onRoad) {
        const SplineSample road = art.layout.At(distance);
        return {road.TransformPoint({side * thing.offset, thing.height, 0}),
                LookRotation(road.forward, road.up) * AngleAxis(turn, kUp)};
    }
    // On the land, as the scenery stands.
    const SplineSample level = art.layout.Level(distance);
    // A cross product with the up axis is horizontal, so the offset moves the prop purely
    // sideways. The height is then counted from the ground level, whatever the height of the road.
    Vec3 place = level.position + glm::cross(kUp, level.forward) * (side * thing.offset);
    place.y = kGroundLevel + thing.height;
    return {place, LookRotation(level.forward) * AngleAxis(turn, kUp)};
}

bool StandsOnRoad(const Json& entry) {
    // What takes flight from the cars sits on the road itself.
    const std::string kind = entry["prop"].As<std::string>();
    return entry.Get("onRoad", kind == "ghost" || kind == "ammo");
}

} // namespace

// Members are initialised in the order in which the struct declares them. The kind is read from
// entry and the node is named after kind, so entry, kind and node must keep that order.
PropSite::PropSite(LevelMapControl& map, const TrackArt& art, PropLinks& links, Node& parent, const TrackThing& thing)
    : map(map),
      art(art),
      links(links),
      thing(thing),
      entry(thing.source),
      kind(entry["prop"].As<std::string>()),
      node(parent.AddChild(fmt::format("Prop_{}", kind))),
      allowed(kCommon) {
    const Pose pose = PoseAt(art, thing, thing.at, 1, StandsOnRoad(entry));
    node.SetPose(pose.position, pose.rotation);
    if (entry.Has("id")) links.Name(entry["id"].As<std::string>(), entry["id"]);
}

void PropSite::CheckMembers() const {
    entry.AllowOnly(allowed);
}

std::shared_ptr<const art::Model> PropSite::LoadLook(std::string_view model) const {
    return entry.Has("model") ? art::LoadModel(entry["model"]) : art::LoadModel(std::string(model));
}

Node& PropSite::AddLook(Node& parent, std::string_view model) const {
    Node& look = art::AddModel(parent, *LoadLook(model));
    // The scale goes on the look alone, so triggers and sounds placed beside it under the same
    // parent keep their size.
    look.SetLocalScale(Vec3(thing.scale));
    return look;
}

// The entry's clip replaces the fallback as a whole; moves of the two are not merged.
PropClip PropSite::Clip(PropClip fallback) const {
    return entry.Has("clip") ? entry["clip"].As<PropClip>() : std::move(fallback);
}

float PropSite::TriggerAt(float reach) const {
    // A prop at 120 m with a reach of 30 is triggered at 90 m. A negative reach puts the trigger
    // beyond the prop.
    return thing.at - entry.Get("reach", reach);
}

Collider& PropSite::AddRoadTrigger(Node& parent, float reach) const {
    return AddRoadTriggerAt(parent.AddChild("Trigger"), TriggerAt(reach));
}

Collider& PropSite::AddRoadTriggerAt(Node& here, float distance) const {
    return AddTriggerAcrossRoad(here, art.layout, distance);
}

Collider& AddTriggerAcrossRoad(Node& here, const RoadLayout& layout, float distance) {
    const SplineSample road = layout.At(distance);
    // The box is given in the node's frame but has to lie on the road, so the road's place and
    // rotation are taken back through the node's own. The node must already stand where it will
    // stay, since moving it afterwards carries the trigger along.
    const Mat4 toLocal = glm::inverse(here.WorldMatrix());
    // Width and shoulder are counted from the middle to one side, hence the doubling.
    const float across = 2 * (layout.Width() + kShoulder);
    return here.Add<Collider>(ColliderSettings{
        .shape = BoxShape{{across, kTriggerHeight, kTriggerDepth}},
        .center = TransformPoint(toLocal, road.TransformPoint({0, kTriggerHeight / 2, 0})),
        .rotation = glm::conjugate(here.Rotation()) * LookRotation(road.forward, road.up),
        .isTrigger = true,
        .meets = MaskOf(RaceLayer::Car),
    });
}

AudioSource* PropSite::AddSound(Node& at, std::string_view clip, bool loop) const {
    const std::string path = entry.Get("sound", std::string(clip));
    // An entry silences a prop with an empty text. Callers then get null, which Play accepts.
    if (path.empty()) return nullptr;
    AudioSource& source = at.AddChild("Sound").Add<AudioSource>(art::Sound(path));
    source.spatial = true;
    source.minDistance = kHeardFully;
    source.mixerGroup = kSoundGroup;
    source.loop = loop;
    // A looping sound starts at once, while a single one waits for its action.
    if (loop) source.Play();
    return &source;
}

ParticleEffect* PropSite::AddEffect(Node& at, std::string_view effect, Vec3 localPosition) const {
    const std::string name = entry.Get("effect", std::string(effect));
    // The qualifier picks the free function; without it the name would find this member.
    return name.empty() ? nullptr : &ribbon::AddEffect(at, name, localPosition);
}

// The action keeps plain pointers, so the effect and the sound must live as long as anything that
// may call it.
Action PropSite::Play(ParticleEffect* effect, AudioSource* sound) {
    return [effect, sound] {
        if (effect) effect->Restart();
        if (sound) sound->Play();
    };
}

// Without an id the action is empty, so whoever calls it has to test it first.
Action PropSite::OnEnd() const {
    return entry.Has("id") ? links.EndOf(entry["id"].As<std::string>()) : Action{};
}

// A text waits for the prop of that name, which may come later in the track, and anything else is
// read as a distance. That distance is added, unlike reach: -30 for a prop at 200 m puts the cue
// at 170 m.
bool PropSite::BindWhen(Action entryPoint) const {
    const Json when = entry["when"];
    if (!when.Exists()) return false;
    if (when.IsText()) {
        links.Bind(when.As<std::string>(), std::move(entryPoint), when);
        return true;
    }
    Node& cue = node.AddChild("Cue");
    AddRoadTriggerAt(cue, thing.at + when.As<float>());
    cue.Add<PropCue>(std::move(entryPoint));
    return true;
}

// The pose is taken from the road at the new distance, so a row of props follows the bends and not
// a straight line from the first.
Node& PropSite::AddAlong(Node& parent, float along, float side) const {
    Node& child = parent.AddChild("Along");
    const Pose pose = PoseAt(art, thing, thing.at + along, side, StandsOnRoad(entry));
    child.SetPose(pose.position, pose.rotation);
    return child;
}

Vec3 PropSite::OnRoad(float along, float across, float up) const {
    return art.layout.At(thing.at + along).TransformPoint({across, up, 0});
}

void AddProps(LevelMapControl& map, const TrackArt& art) {
    Node& parent = map.GetNode().AddChild("Props");
    PropLinks& links = parent.Add<PropLinks>();
    static const std::vector<std::pair<std::vector<std::string_view>, void (*)(PropSite&)>> kinds{
        {{"activeAnim", "activeanimDelay", "activeEffect", "rocket", "drill", "transformHero", "ghost", "startTween",
          "emissionPulse"},
         BuildAnimatedProp},
        {{"splineFollow", "startSplineFollow", "loopSpline", "moveAndRotate"}, BuildPathProp},
        {{"rigidObs", "rigidWithForce", "icePiece", "rigidDestroy"}, BuildStackProp},
        {{"target", "ammo"}, BuildTankProp},
    };
    for (const TrackThing& thing : art.things) {
        if (thing.kind != ThingKind::prop) continue;
        // The site lives for one turn of the loop, so an action that a builder leaves behind must
        // not refer to it.
        PropSite site(map, art, links, parent, thing);
        const auto builder = std::ranges::find_if(kinds, [&](const auto& family) {
            return std::ranges::find(family.first, site.kind) != family.first.end();
        });
        // Fail must not return here, because the next line dereferences the iterator.
        if (builder == kinds.end()) site.entry["prop"].Fail("is no kind of prop; docs/content.md lists them");
        builder->second(site);
        site.CheckMembers();
    }
    // Only now are all names known, so a prop may wait for one that is listed after it.
    links.Check();
}

} // namespace ribbon
