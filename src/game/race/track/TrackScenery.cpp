// The models that stand beside the road: those that a track file names, and the theme's scenery that fills the rest.

#include "game/race/hazards/TrafficLanes.h"
#include "game/race/track/RoadMeshes.h"

namespace ribbon {
namespace {

constexpr int kVariants = 8;            ///< colourings drawn from, of which a model has as many as its palettes give
constexpr float kJitter = 0.25f;        ///< of the interval, by which the scenery's places stray
constexpr float kPropRoom = 9;          ///< metres round a prop that scenery keeps clear of
constexpr float kDressingClearance = 1; ///< metres between what dresses the grid or the line and the barriers

float FootOf(const art::Model& model, float scale) {
    return (model.footRadius > 0 ? model.footRadius : model.radius) * scale;
}

void PlaceNamed(TrackDraft& draft) {
    for (const TrackThing& thing : draft.art.things) {
        if (thing.kind == ThingKind::prop) {
            // A prop's look is made with the track's nodes; the scenery only keeps clear of it.
            draft.plan.Take(RoadPlan::Plan(draft.OnLand(thing.at, thing.offset, 0).position), kPropRoom * thing.scale);
        }
        if (thing.kind != ThingKind::model) continue;
        const auto model = draft.Model(thing.model);
        for (const float side : thing.both ? std::vector{1.f, -1.f} : std::vector{1.f}) {
            PlacedModel placed =
                draft.OnLand(thing.at, side * thing.offset, side * thing.turn, thing.scale, thing.height);
            placed.lap = thing.lap;
            const Vec2 place = RoadPlan::Plan(placed.position);
            // What dresses the grid and the line is placed freely round them, so it is held to keep off the road
            // (every stretch of it, since a circuit's line is near its own last bend) and off what stands already.
            if (thing.dressing && !draft.plan.IsFree(place, FootOf(*model, thing.scale), kDressingClearance))
                thing.source.Fail("stands on the road or on what stands beside it");
            draft.Place(model, placed, thing.at);
            draft.plan.Take(place, FootOf(*model, thing.scale));
        }
    }
}

/// The light that a lamp casts on the road in front of it, under a sky that lights the lamps.
void AddPool(TrackDraft& draft, const SceneryRule& rule, const PlacedModel& lamp, float at) {
    const TrackArt& art = draft.art;
    if (!art.sky.lit || rule.pool.y <= 0 || art.theme.road.poolPattern.empty()) return;
    const SplineSample road = art.layout.At(at);
    const Vec3 lit = lamp.position + lamp.rotation * Vec3(0, 0, -rule.pool.x);
    const float reach = art.layout.Width() + kShoulder - rule.pool.y * 0.5f;
    const float across = std::clamp(glm::dot(lit - road.position, road.Right()), -reach, reach);
    const float r = rule.pool.y;
    const auto on = [&](float x, float z) { return road.TransformPoint({across + x, 0.02f, z}); };
    draft.Batch(at, Detail::Always)
        .For(ThemeMaterial(art.theme.road.poolPattern, true, true, Blend::Additive))
        .Paint(art.theme.road.lamplight)
        .Quad(on(r, -r), on(-r, -r), on(-r, r), on(r, r));
}

bool InTunnel(const TrackArt& art, float distance, float margin) {
    return std::ranges::any_of(art.tunnels, [&](const auto& span) {
        return distance > span.first - margin && distance < span.second + margin;
    });
}

void PlantRule(TrackDraft& draft, const SceneryRule& rule, float side) {
    const TrackArt& art = draft.art;
    Random& random = draft.random;
    const float length = art.layout.Length();
    for (float at = random.Range(0.f, rule.every); at < length;
         at += rule.every * (rule.rows ? 1 : random.Range(1 - kJitter, 1 + kJitter))) {
        if (!random.Chance(rule.chance) || InTunnel(art, at, 10)) continue;
        const int pick = random.Range(0, int(rule.models.size()));
        const int variant = random.Range(0, kVariants);
        const auto model = draft.Model(rule.models[pick], variant);
        const float scale = random.Range(rule.scale.x, rule.scale.y);
        const float foot = FootOf(*model, scale);
        const float clear = rule.rows ? rule.offset.x : random.Range(rule.offset.x, rule.offset.y);
        const float turn = rule.facesRoad ? 90 * side : random.Range(0.f, 360.f);
        PlacedModel placed = draft.OnLand(at, side * (draft.plan.Edge() + clear + foot), turn, scale);
        const Vec2 place = RoadPlan::Plan(placed.position);
        if (!draft.plan.IsFree(place, foot, clear * 0.9f)) continue;
        draft.plan.Take(place, foot);
        AddPool(draft, rule, placed, at);
        if (rule.far.empty()) {
            draft.Place(model, placed, at);
            continue;
        }
        draft.Place(model, placed, at, Detail::Fine);
        if (!rule.far[pick].empty()) draft.Place(draft.Model(rule.far[pick], variant), placed, at, Detail::Coarse);
    }
}

} // namespace

void PlantScenery(TrackDraft& draft) {
    PlaceNamed(draft);
    // The ways of crossing traffic stay clear, from the road out to where its lanes begin.
    const float reach = draft.plan.Edge() + kLaneReach;
    for (const TrackThing& thing : draft.art.things) {
        for (const float lane : TrafficLanes(thing)) {
            const SplineSample at = draft.art.layout.At(lane);
            draft.plan.TakeStrip(RoadPlan::Plan(at.TransformPoint({-reach, 0, 0})),
                                 RoadPlan::Plan(at.TransformPoint({reach, 0, 0})), kLaneHalfWidth);
        }
    }
    for (const SceneryRule& rule : draft.art.theme.scenery) {
        for (const float side : {1.f, -1.f}) PlantRule(draft, rule, side);
    }
}

} // namespace ribbon
