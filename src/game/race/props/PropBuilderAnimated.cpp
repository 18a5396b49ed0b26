// The props that play animations of their models: set pieces that cars set off, and signs that pulse by themselves.

#include <fmt/format.h>

#include "art/model/Model.h"
#include "engine/animation/NodeAnimator.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "game/race/LevelMapControl.h"
#include "game/race/RaceTags.h"
#include "game/race/props/ActiveAnimController.h"
#include "game/race/props/ActiveAnimDelay.h"
#include "game/race/props/ActiveEffectController.h"
#include "game/race/props/GhostCtrl.h"
#include "game/race/props/PlayAnimShowDrill.h"
#include "game/race/props/PropSite.h"
#include "game/race/props/TransitionEmissionColor.h"
#include "game/race/props/TriggerAnimDrill.h"
#include "game/race/props/TriggerAnimRocket.h"
#include "game/race/props/TriggerAnimTransformHero.h"
#include "game/race/props/TriggerStartTween.h"
#include "game/race/props/TweenPlayer.h"

namespace ribbon {
namespace {

// With the defaults the last of the row stands 4 * 24 = 96 metres beyond the first.
struct RowSettings {
    int count = 5;           ///< of the row
    float every = 24;        ///< metres between two of them along the road
    float timeDelay = 0.12f; ///< seconds between two of them coming to life

    void Describe(Fields& fields) {
        fields("count", count)("every", every)("timeDelay", timeDelay);
        // At least one is needed, because the last of the row is the one that carries the prop's
        // end action.
        fields.Check(count >= 1 && count <= 20, "a row holds 1 to 20");
    }
};

struct EffectSettings {
    std::string target = "Cap"; ///< the part that gives way to the effect

    // The name is looked up in the model when the prop is built, and a name that is not found
    // fails the entry.
    void Describe(Fields& fields) { fields("target", target); }
};

struct TweenSettings {
    bool isActivePlayer = false; ///< only the player's car sets it off
    bool isUseList = false;      ///< a second one stands mirrored on the other side, and both play
    bool loops = false;          ///< plays there and back for ever once started

    void Describe(Fields& fields) { fields("isActivePlayer", isActivePlayer)("isUseList", isUseList)("loops", loops); }
};

struct PulseSettings {
    Color color = Color::Hex(0xff3da5); ///< of the glow at its brightest
    std::string part = "Glow";          ///< that glows
    float duration = 1.2f;              ///< seconds
    float durationdivision = 0.5f;      ///< seconds

    void Describe(Fields& fields) {
        fields("color", color)("part", part)("duration", duration)("durationdivision", durationdivision);
        // Both times are checked here, before the builder hands them on to the component that
        // makes the glow change.
        fields.Check(duration > 0 && durationdivision > 0, "a pulse must take some time");
    }
};

// What each kind's City model does.
const PropClip kFlip{{.part = "Flap", .turn = {-90, 0, 0}, .seconds = 0.8f, .ease = Ease::OutBack}};
const PropClip kFlag{{.part = "Flag", .turn = {0, 0, -90}, .seconds = 0.45f, .ease = Ease::OutBack}};
// InCubic makes the lift-off slow: halfway through, at 2.25 seconds, the rocket has risen an
// eighth of the way, 27.5 of 220 metres.
const PropClip kLaunch{{.part = "Rocket", .move = {0, 220, 0}, .seconds = 4.5f, .ease = Ease::InCubic}};
const PropClip kDrill{{.part = "Drill", .move = {0, 7.5f, 0}, .seconds = 0.9f, .ease = Ease::OutBack}};
const PropClip kHero{
    {.part = "Body", .move = {0, 7, 0}, .seconds = 1.2f, .ease = Ease::OutBack},
    {.part = "ArmL", .turn = {0, 0, -150}, .delay = 0.6f, .seconds = 0.8f, .ease = Ease::OutBack},
    {.part = "ArmR", .turn = {0, 0, 150}, .delay = 0.6f, .seconds = 0.8f, .ease = Ease::OutBack},
    {.part = "Head", .move = {0, 1.6f, 0}, .delay = 1, .seconds = 0.5f, .ease = Ease::OutBack},
};
const PropClip kTakeOff{
    {.part = "Flock", .move = {-18, 34, 40}, .scale = Vec3(0.6f), .seconds = 2.6f, .ease = Ease::OutCubic}};
const PropClip kGate{{.part = "Arm", .turn = {0, 0, -82}, .seconds = 1.1f, .ease = Ease::OutBack}};

/// A trigger of its own, across the road, on a new child of the prop.
Node& AddTriggerNode(const PropSite& site, float reach, const char* tag = "") {
    // A separate child keeps the tag and the collider off the prop's own node. Callers either look
    // up the collider here or add their listener to this same node.
    Node& trigger = site.node.AddChild("Trigger");
    trigger.tag = tag;
    site.AddRoadTriggerAt(trigger, site.TriggerAt(reach));
    return trigger;
}

// Adds no listener to the trigger. The trigger bears a tag, and the controller, which holds the
// trigger's collider and the animator, goes into the map's list.
void BuildActiveAnim(PropSite& site) {
    Node& look = site.AddLook(site.node, "CityProps/flipSign");
    const Action show = PropSite::Play(site.AddEffect(look, "Confetti", {0, 9, 0}), site.AddSound(look, "Props/Flip"));
    NodeAnimator& anim = AddClipAnimator(look, "awake", "active", site.Clip(kFlip), site.entry, show, site.OnEnd());
    Node& trigger = AddTriggerNode(site, 60, RaceTag::ActiveAnim);
    site.map.activeAnimControllers.push_back(&site.node.Add<ActiveAnimController>(*trigger.Find<Collider>(), anim));
}

// Builds a row that shares one trigger. Each pole has its own animator, effect and sound, and the
// animators are kept in order along the road for the delay to run through.
void BuildActiveAnimDelay(PropSite& site) {
    const auto row = site.Read<RowSettings>();
    const PropClip clip = site.Clip(kFlag);
    std::vector<NodeAnimator*> animators;
    for (int i = 0; i < row.count; ++i) {
        Node& look = site.AddLook(site.AddAlong(site.node, float(i) * row.every), "CityProps/flagPole");
        const Action pop = PropSite::Play(site.AddEffect(look, "Glitter", {0, 7, 0}), site.AddSound(look, "Props/Pop"));
        // Only the last pole reports the end, so the prop ends once and not once for each pole. In
        // a row of 5 that is the pole with i = 4.
        const bool last = i + 1 == row.count;
        animators.push_back(
            &AddClipAnimator(look, "idle", "active", clip, site.entry, pop, last ? site.OnEnd() : Action{}));
    }
    Node& trigger = AddTriggerNode(site, 50, RaceTag::ActiveAnimDelay);
    site.map.activeAnimDelays.push_back(
        &site.node.Add<ActiveAnimDelay>(std::move(animators), *trigger.Find<Collider>(), row.timeDelay));
}

void BuildActiveEffect(PropSite& site) {
    const auto settings = site.Read<EffectSettings>();
    Node& look = site.AddLook(site.node, "CityProps/hydrant");
    Node* target = FindPart(look, settings.target);
    // Fail has to throw, as `target` is dereferenced further down without another test.
    if (!target) site.entry.Fail(fmt::format("has no part \"{}\" to give way", settings.target));
    Node& effect = look.AddChild("Effect");
    // The controller is given the node and not the particle effect, so enabling the node must be
    // enough to start the jet. The effect may be null, and the node is then simply empty.
    if (ParticleEffect* gush = site.AddEffect(effect, "WaterJet")) gush->playsOnEnable = true;
    AddTriggerNode(site, 8, RaceTag::ActiveEffect);
    site.map.activeEffectController.push_back(
        &site.node.Add<ActiveEffectController>(effect, *target, site.AddSound(look, "Props/Hydrant")));
}

void BuildRocket(PropSite& site) {
    Node& look = site.AddLook(site.node, "CityProps/rocketPad");
    Node* part = FindPart(look, "Rocket");
    // A model without a "Rocket" part carries the trail on its root instead.
    Node& rocket = part ? *part : look;
    ParticleEffect* trail = site.AddEffect(rocket, "RocketTrail");
    // This effect comes as a reference from the free function, so it needs no null test, unlike
    // the trail.
    ParticleEffect* smoke = &AddEffect(look, "Dust");
    AudioSource* roar = site.AddSound(look, "Props/RocketLaunch");
    const Action end = site.OnEnd();
    // The two actions run later, in the race, so they hold copies of pointers and actions and
    // nothing of `site`. `launch` is called untested and must be callable even without a trail or
    // a sound, while `end` may be empty and is tested.
    NodeAnimator& anim = AddClipAnimator(
        look, "Idle", "Active", site.Clip(kLaunch), site.entry,
        [smoke, launch = PropSite::Play(trail, roar)] {
            launch();
            smoke->Restart();
        },
        [trail, end] {
            if (trail) trail->Stop();
            if (end) end();
        });
    auto& prop = AddTriggerNode(site, 110).Add<TriggerAnimRocket>(anim);
    // A second way to launch, beside the trigger on the road.
    site.BindWhen([&prop] { prop.Fire(); });
}

void BuildDrill(PropSite& site) {
    Node& look = site.AddLook(site.node, "CityProps/drill");
    const Action burst =
        PropSite::Play(site.AddEffect(look, "Debris", {0, 0.5f, 0}), site.AddSound(look, "Props/Drill"));
    NodeAnimator& anim = AddClipAnimator(look, "Idle", "Show", site.Clip(kDrill), site.entry, burst, site.OnEnd());
    auto& drill = look.Add<PlayAnimShowDrill>(anim);
    AddTriggerNode(site, 70).Add<TriggerAnimDrill>(drill);
    // The "when" sends the drill back to "Idle" here, whereas for the rocket and the gate it sets
    // the prop off. Only the trigger is given the drill to show.
    site.BindWhen([&drill] { drill.ResetAnim(); });
}

// Has the road trigger as its one way in: no "when" is bound, so nothing else can start the
// change.
void BuildTransformHero(PropSite& site) {
    Node& look = site.AddLook(site.node, "CityProps/heroBot");
    const Action flash =
        PropSite::Play(site.AddEffect(look, "UpgradeBurst", {0, 8, 0}), site.AddSound(look, "Props/Transform"));
    NodeAnimator& anim =
        AddClipAnimator(look, "Idle", "TransformHero", site.Clip(kHero), site.entry, flash, site.OnEnd());
    AddTriggerNode(site, 90).Add<TriggerAnimTransformHero>(anim);
}

void BuildGhost(PropSite& site) {
    Node& look = site.AddLook(site.node, "CityProps/pigeons");
    const Action flap =
        PropSite::Play(site.AddEffect(look, "Feathers", {0, 0.5f, 0}), site.AddSound(look, "Props/Wings"));
    NodeAnimator& anim = AddClipAnimator(look, "Idle", "Move", site.Clip(kTakeOff), site.entry, flap, site.OnEnd());
    Node& trigger = AddTriggerNode(site, 70);
    // The listener sits on the trigger's node and gets that node's collider as its box, so the
    // first car to enter switches off the very trigger it touched.
    trigger.Add<GhostCtrl>(anim, *trigger.Find<Collider>());
}

// Builds one gate or a facing pair behind a single trigger. A player is made for each side, and
// the trigger gets both the first player and the whole list, with `isUseList` to tell which
// counts.
void BuildStartTween(PropSite& site) {
    const auto settings = site.Read<TweenSettings>();
    const PropClip clip = site.Clip(kGate);
    std::vector<TweenPlayer*> players;
    // Side 1 is in both lists, so `players` is never empty and `front()` below is valid.
    for (const float side : settings.isUseList ? std::vector{1.f, -1.f} : std::vector{1.f}) {
        Node& look = site.AddLook(site.AddAlong(site.node, 0, side), "CityProps/boomGate");
        // One sound and one end for the pair, which moves as one.
        const bool first = players.empty();
        AudioSource* sound = first ? site.AddSound(look, "Props/Gate") : nullptr;
        // The second gate gets no sound and an empty end action; otherwise a pair would sound
        // twice and end twice.
        players.push_back(&look.Add<TweenPlayer>(look, clip, settings.loops, site.entry, PropSite::Play(nullptr, sound),
                                                 first ? site.OnEnd() : Action{}));
    }
    auto& prop = AddTriggerNode(site, 70).Add<TriggerStartTween>(players.front(), players, settings.isUseList,
                                                                 settings.isActivePlayer);
    site.BindWhen([&prop] { prop.PlayTween(); });
}

// Needs no trigger, "when" or end action, since the pulse belongs to the sign itself and nothing
// sets it off.
void BuildEmissionPulse(PropSite& site) {
    const auto settings = site.Read<PulseSettings>();
    Node& look = site.AddLook(site.node, "CityProps/neonSign");
    Node* glowing = FindPart(look, settings.part);
    if (!glowing) site.entry.Fail(fmt::format("has no part \"{}\" to glow", settings.part));
    site.AddSound(look, "Props/NeonBuzz", true);
    // Passes on the renderers found under the glowing part alone, so the rest of the sign keeps
    // its look.
    look.Add<TransitionEmissionColor>(glowing->FindAll<MeshRenderer>(), settings.color, settings.duration,
                                      settings.durationdivision);
}

} // namespace

// Picks the builder by the entry's kind. The names are case-sensitive, as "activeanimDelay" shows,
// and `at` throws for a kind that is not in the table, so the caller must send only these kinds
// here. A new kind needs both a builder and a row.
void BuildAnimatedProp(PropSite& site) {
    static const std::map<std::string, void (*)(PropSite&), std::less<>> kBuilders{
        {"activeAnim", BuildActiveAnim},
        {"activeanimDelay", BuildActiveAnimDelay},
        {"activeEffect", BuildActiveEffect},
        {"rocket", BuildRocket},
        {"drill", BuildDrill},
        {"transformHero", BuildTransformHero},
        {"ghost", BuildGhost},
        {"startTween", BuildStartTween},
        {"emissionPulse", BuildEmissionPulse},
    };
    kBuilders.at(site.kind)(site);
}

} // namespace ribbon
