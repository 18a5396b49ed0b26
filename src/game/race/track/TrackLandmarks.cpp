// What the road passes over, through or under: a suspension bridge over a river, a tunnel under towers, a flyover.

#include "game/race/track/RoadMeshes.h"
#include "game/race/track/TrackDraft.h"

namespace ribbon {
namespace {

using art::MeshBuilder;

constexpr float kTunnelHeight = 7.5f; ///< metres from the road to the ceiling
constexpr float kTunnelWall = 1.2f;   ///< metres thick
constexpr float kTunnelLampEvery = 8; ///< metres
constexpr float kBandFrom = 1.5f;     ///< metres up the walls of a tunnel, of its coloured band
constexpr float kBandTo = 2.3f;
constexpr float kTowersEvery = 42; ///< metres along a tunnel
constexpr float kPylonTop = 40;    ///< metres above the deck
constexpr float kCableSag = 3;     ///< metres above the deck at the middle of the main span
constexpr float kHangerEvery = 8;
constexpr float kCableStep = 4;       ///< metres along the road between the points of a main cable
constexpr float kCoarseCableStep = 8; ///< and of its stand-in
constexpr float kBridgeLampEvery = 32;
constexpr float kAbutment = 24;        ///< metres at each end of a bridge over dry land
constexpr float kRiverLength = 1600;   ///< metres to either side of the road, unless it meets the road again
constexpr float kRiverMargin = 6;      ///< metres between the river and any other road
constexpr float kFlyoverHeight = 9.5f; ///< metres from the road to the flyover's deck
constexpr float kFlyoverHalfWidth = 8;
constexpr float kFlyoverLength = 170; ///< metres to either side of the crossing
constexpr float kFlyoverPierEvery = 30;
constexpr float kPortalRoad = 7;        ///< metres of half-width for which the portal's model is made
constexpr float kCrossingLength = 3.5f; ///< metres along the road of a crossing's stripes
constexpr float kCrossingStripe = 0.6f;
constexpr float kCrossingClear = 140; ///< metres from the grid, the finish and anything on the road

Vec3 LevelRightOf(const SplineSample& level) {
    return glm::cross(kUp, level.forward);
}

void AddTunnel(TrackDraft& draft, const TrackThing& tunnel) {
    const TrackArt& art = draft.art;
    const RoadLayout& layout = art.layout;
    const ThemeLandmarks& look = art.theme.landmarks;
    const float inner = layout.Width() + kShoulder + kBarrierDepth;
    const float outer = inner + kTunnelWall;
    const int first = layout.RowAt(tunnel.at);
    const int last = std::max(first + 1, layout.RowAt(tunnel.to));

    std::vector<MeshBuilder::Ring> shell;
    std::vector<MeshBuilder::Ring> lining;
    for (int i = first; i <= last; ++i) {
        const RoadRow& row = layout.Rows()[i];
        const auto at = [&](float u, float h) { return row.position + row.Right() * u + row.up * h; };
        // The shell faces out, over the roof; the lining faces in, toward the road.
        shell.push_back(
            {at(outer, -0.3f), at(outer, kTunnelHeight + 1), at(-outer, kTunnelHeight + 1), at(-outer, -0.3f)});
        lining.push_back({at(-inner, 0), at(-inner, kBandFrom), at(-inner, kBandTo), at(-inner, kTunnelHeight),
                          at(inner, kTunnelHeight), at(inner, kBandTo), at(inner, kBandFrom), at(inner, 0)});
    }
    art::SurfaceBatch& batch = draft.Batch((tunnel.at + tunnel.to) / 2, Detail::Always);
    MeshBuilder& plain = batch.For(ThemeMaterial(""));
    AddStrips(plain, shell, [&](int, int) { return look.tunnel; });
    // No sun reaches the lining, so it shines with a light of its own, alike on both walls.
    const Color dim = look.tunnelInside;
    AddStrips(
        plain, lining,
        [&](int ring, int face) {
            if (face == 1 || face == 5) return look.tunnelBand[(first + ring) / 2 % 2]; // a band that streams past
            return face == 3 ? dim.Shaded(0.75f) : dim;
        },
        0.85f);

    // Strip lights along the ceiling, and a deep frame round each mouth.
    plain.Paint(Color::Hex(0xfff1c4), 1);
    for (float at = tunnel.at + 4; at < tunnel.to - 2; at += kTunnelLampEvery) {
        const SplineSample s = layout.At(at);
        plain.At(Compose(s.TransformPoint({0, kTunnelHeight - 0.15f, 0}), LookRotation(s.forward, s.up)))
            .Box({1.2f, 0.2f, 3});
    }
    plain.Paint(look.tunnel.Shaded(0.9f));
    for (const float mouth : {tunnel.at, tunnel.to}) {
        const SplineSample s = layout.At(mouth);
        const Quat facing = LookRotation(s.forward, s.up);
        plain.At(Compose(s.TransformPoint({0, kTunnelHeight + 1.6f, 0}), facing))
            .BevelledBox({2 * outer + 3, 3.4f, 2.4f}, 0.3f);
        for (const float side : {-1.f, 1.f}) {
            plain.At(Compose(s.TransformPoint({side * (outer + 0.3f), kTunnelHeight / 2, 0}), facing))
                .BevelledBox({2.2f, kTunnelHeight + 1.5f, 2.4f}, 0.3f);
        }
    }
    plain.At(Mat4(1));
    // A track may dress one tunnel its own way, so that two tunnels of a world are not the same picture.
    const std::string& portalName = tunnel.portal ? *tunnel.portal : look.tunnelPortal;
    if (!portalName.empty()) {
        PlacedModel portal = draft.OnLand(tunnel.at, 0, 0, (layout.Width() + kShoulder) / (kPortalRoad + kShoulder));
        portal.position.y = layout.At(tunnel.at).position.y;
        draft.Place(draft.Model(portalName), portal, tunnel.at);
    }

    // The towers stand on the roof; their weight is what the tunnel is for.
    const std::vector<std::string>& above = tunnel.above ? *tunnel.above : look.tunnelAbove;
    if (above.empty()) return;
    for (float at = tunnel.at + kTowersEvery / 2; at < tunnel.to - 10; at += kTowersEvery) {
        const auto model = draft.Model(draft.random.Pick(above), draft.random.Range(0, 8));
        PlacedModel placed = draft.OnLand(at, 0, 0);
        placed.position.y = layout.At(at).position.y + kTunnelHeight + 1;
        draft.Place(model, placed, at);
        draft.plan.Take(RoadPlan::Plan(placed.position), 0);
    }
}

/// Where the points of a main cable lie: a point every `step` metres along the road. A coarse one keeps the tops of
/// the towers, where it bends most.
std::vector<float> CablePlaces(const TrackThing& bridge, std::array<float, 2> towers, float step) {
    std::vector<float> places;
    for (float at = bridge.at; at <= bridge.to + 0.01f; at += step) places.push_back(at);
    if (step > kCableStep) {
        places.insert(places.end(), towers.begin(), towers.end());
        std::ranges::sort(places);
    }
    return places;
}

/// A point of the main cable of one side: from the anchor up to the first tower, sagging to the second, and down to
/// the anchor.
Vec3 CablePoint(const RoadLayout& layout, const TrackThing& bridge, std::array<float, 2> towers, float lateral,
                float at) {
    const float deck = layout.At(bridge.at).position.y;
    const float top = deck + kPylonTop;
    float height;
    if (at < towers[0]) {
        height = Lerp(deck + 1, top, std::pow(InverseLerp(bridge.at, towers[0], at), 1.3f));
    } else if (at > towers[1]) {
        height = Lerp(top, deck + 1, 1 - std::pow(1 - InverseLerp(towers[1], bridge.to, at), 1.3f));
    } else {
        const float x = 2 * InverseLerp(towers[0], towers[1], at) - 1;
        height = deck + kCableSag + (top - deck - kCableSag) * x * x;
    }
    const SplineSample level = layout.Level(at);
    return Vec3(level.position.x, height, level.position.z) + LevelRightOf(level) * lateral;
}

/// A main cable, in a piece for each length of road that it runs along, so that each is drawn finely or coarsely by
/// its own distance; each piece begins where the one before it ends.
void AddCable(TrackDraft& draft, const TrackThing& bridge, std::array<float, 2> towers, float lateral, Detail detail) {
    const bool fine = detail == Detail::Fine;
    const std::vector<float> places = CablePlaces(bridge, towers, fine ? kCableStep : kCoarseCableStep);
    std::vector<Vec3> piece;
    for (size_t i = 0; i < places.size(); ++i) {
        piece.push_back(CablePoint(draft.art.layout, bridge, towers, lateral, places[i]));
        const int run = draft.RunAt(places[i]);
        if (i + 1 < places.size() && draft.RunAt(places[i + 1]) == run) continue;
        draft.Batch(run, detail)
            .For(ThemeMaterial(""))
            .At(Mat4(1))
            .Paint(draft.art.theme.landmarks.cable)
            .Tube(piece, 0.38f, 6);
        piece.erase(piece.begin(), piece.end() - 1);
    }
}

void AddBridge(TrackDraft& draft, const TrackThing& bridge) {
    const TrackArt& art = draft.art;
    const RoadLayout& layout = art.layout;
    const ThemeLandmarks& look = art.theme.landmarks;
    const float span = bridge.to - bridge.at;
    const std::array towers{bridge.at + span * 0.24f, bridge.to - span * 0.24f};
    const float lateral = layout.Width() + kShoulder + kBarrierDepth + 1.4f;
    art::SurfaceBatch& batch = draft.Batch((bridge.at + bridge.to) / 2, Detail::Always);
    MeshBuilder& plain = batch.For(ThemeMaterial(""));

    // The river runs across under the middle, for as far as it can before it would meet the road again.
    const float middle = (bridge.at + bridge.to) / 2;
    const SplineSample centre = layout.Level(middle);
    const Vec3 across = LevelRightOf(centre);
    const float halfWidth = span / 2 - kAbutment;
    std::array<float, 2> reach{};
    for (int end = 0; end < 2; ++end) {
        const float sign = end == 0 ? -1.f : 1.f;
        float metres = draft.plan.Edge() + 20;
        while (metres < kRiverLength) {
            const Vec2 place = RoadPlan::Plan(centre.position + across * (sign * (metres + 20)));
            const float clear = halfWidth + draft.plan.Edge() + kRiverMargin;
            if (draft.plan.Distance(place, clear, {bridge.at - 10, bridge.to + 10}) < clear) {
                break;
            }
            metres += 20;
        }
        reach[end] = metres;
    }
    const Vec3 ground(centre.position.x, kGroundLevel + 0.02f, centre.position.z);
    const Vec3 from = ground - across * reach[0];
    const Vec3 to = ground + across * reach[1];
    const Vec3 along = centre.forward * halfWidth;
    MeshBuilder& water = draft.land.For(ThemeMaterial(look.waterPattern, true));
    water.Paint(look.water)
        .Quad(from - along, from + along, to + along, to - along, Vec2(0),
              Vec2(2 * halfWidth, reach[0] + reach[1]) / 24.f);
    MeshBuilder& banks = draft.land.For(ThemeMaterial("", true));
    for (const float side : {-1.f, 1.f}) {
        const Vec3 edge = centre.forward * (side * halfWidth);
        const Vec3 wide = centre.forward * (side * (halfWidth + 3));
        const Vec3 inner = side > 0 ? edge : wide;
        const Vec3 outer = side > 0 ? wide : edge;
        banks.Paint(art.theme.road.deck.Shaded(0.9f)).Quad(from + inner, from + outer, to + outer, to + inner);
    }
    draft.plan.TakeStrip(RoadPlan::Plan(from), RoadPlan::Plan(to), halfWidth + 3);

    // Two towers straddle the road; the cables hang from their tops.
    const float deck = layout.At(bridge.at).position.y;
    plain.Paint(look.pylon);
    for (const float at : towers) {
        const SplineSample level = layout.Level(at);
        const Quat facing = LookRotation(level.forward);
        const Vec3 foot(level.position.x, kGroundLevel, level.position.z);
        const float height = deck + kPylonTop - kGroundLevel;
        for (const float side : {-1.f, 1.f}) {
            const Vec3 leg = foot + LevelRightOf(level) * (side * lateral);
            plain.At(Compose(leg + kUp * (height / 2), facing)).Frustum(1.9f, 1.2f, height, 4);
            plain.At(Compose(leg + kUp * (height + 1), facing)).Box({2.2f, 2, 2.2f});
        }
        for (const float beam : {deck - 2.2f, deck + kPylonTop - 4, deck + kPylonTop - 15}) {
            plain.At(Compose(Vec3(foot.x, beam, foot.z), facing)).BevelledBox({2 * lateral + 2, 2.4f, 2.4f}, 0.3f);
        }
    }
    plain.At(Mat4(1));
    // The cables are most of the bridge's triangles. From afar a main cable a few pixels wide shows no more of a
    // smoother curve, nor a hanger finer than a pixel of a rounder tube.
    for (const float side : {-1.f, 1.f}) {
        AddCable(draft, bridge, towers, side * lateral, Detail::Fine);
        AddCable(draft, bridge, towers, side * lateral, Detail::Coarse);
        for (float at = bridge.at + kHangerEvery; at < bridge.to - 2; at += kHangerEvery) {
            if (std::abs(at - towers[0]) < 3 || std::abs(at - towers[1]) < 3) continue;
            const Vec3 high = CablePoint(layout, bridge, towers, side * lateral, at);
            const Vec3 low(high.x, layout.At(at).position.y + 0.9f, high.z);
            if (high.y - low.y > 0.8f) {
                for (const auto& [detail, sides] : {std::pair(Detail::Fine, 4), std::pair(Detail::Coarse, 3)}) {
                    MeshBuilder& hangers = draft.Batch(at, detail).For(ThemeMaterial("")).At(Mat4(1));
                    hangers.Paint(look.cable).Tube(std::array{high, low}, 0.08f, sides);
                }
            }
        }
    }
    for (const float at : towers) {
        const SplineSample level = layout.Level(at);
        for (const float side : {-1.f, 1.f}) {
            draft.plan.Take(RoadPlan::Plan(level.position + LevelRightOf(level) * (side * lateral)), 3);
        }
    }
    if (look.bridgeLamp.empty()) return;
    const auto lamp = draft.Model(look.bridgeLamp);
    for (float at = bridge.at + kBridgeLampEvery / 2; at < bridge.to; at += kBridgeLampEvery) {
        if (std::abs(at - towers[0]) < 6 || std::abs(at - towers[1]) < 6) continue;
        for (const float side : {-1.f, 1.f}) {
            PlacedModel placed = draft.OnLand(at, side * (draft.plan.Edge() - 0.2f), 90 * side);
            placed.position.y = layout.At(at).position.y;
            draft.Place(lamp, placed, at, Detail::Fine);
        }
    }
}

void AddFlyover(TrackDraft& draft, const TrackThing& flyover) {
    const TrackArt& art = draft.art;
    const SplineSample road = art.layout.At(flyover.at);
    const SplineSample level = art.layout.Level(flyover.at);
    const Vec3 direction = AngleAxis(90 + flyover.turn, kUp) * level.forward;
    const Quat facing = LookRotation(direction);
    const float deck = road.position.y + kFlyoverHeight;
    const Vec3 middle(road.position.x, deck, road.position.z);
    MeshBuilder& plain = draft.Batch(flyover.at, Detail::Always).For(ThemeMaterial(""));
    const ThemeRoad& paint = art.theme.road;

    plain.Flat()
        .Paint(paint.deck)
        .At(Compose(middle - kUp * 0.8f, facing))
        .Box({2 * kFlyoverHalfWidth, 1.6f, 2 * kFlyoverLength});
    plain.Paint(paint.asphalt)
        .At(Compose(middle + kUp * 0.02f, facing))
        .Box({2 * kFlyoverHalfWidth - 1.4f, 0.04f, 2 * kFlyoverLength});
    for (const float side : {-1.f, 1.f}) {
        const Vec3 parapet = middle + glm::cross(kUp, direction) * (side * (kFlyoverHalfWidth - 0.35f)) + kUp * 0.55f;
        plain.Paint(art.theme.barrier.color).At(Compose(parapet, facing)).Box({0.7f, 1.1f, 2 * kFlyoverLength});
        plain.Paint(art.theme.barrier.stripes[0])
            .At(Compose(parapet + kUp * 0.5f, facing))
            .Box({0.74f, 0.16f, 2 * kFlyoverLength});
    }
    plain.Paint(paint.piers);
    for (float along = -kFlyoverLength + 10; along < kFlyoverLength; along += kFlyoverPierEvery) {
        const Vec3 foot = middle + direction * along;
        if (draft.plan.Distance(RoadPlan::Plan(foot), draft.plan.Edge() + 6) < draft.plan.Edge() + 4) continue;
        const float height = deck - 1.6f - kGroundLevel;
        plain.At(Compose(Vec3(foot.x, kGroundLevel + height / 2, foot.z), facing)).Box({3, height, 1.8f});
        draft.plan.Take(RoadPlan::Plan(foot), 3);
    }
    plain.At(Mat4(1));
    draft.plan.TakeStrip(RoadPlan::Plan(middle - direction * kFlyoverLength),
                         RoadPlan::Plan(middle + direction * kFlyoverLength), kFlyoverHalfWidth);
}

/// Whether a crossing may be painted at a distance: on a level, straight road on the land, away from the start, the
/// finish, the landmarks and whatever lies on the road.
bool CanCross(const TrackDraft& draft, float at) {
    const TrackArt& art = draft.art;
    const RoadLayout& layout = art.layout;
    if (std::abs(at - art.grid) < kCrossingClear || std::abs(at - art.finish) < kCrossingClear) return false;
    if (at < kCrossingClear || at > layout.Length() - kCrossingClear) return false;
    for (float near = at - 30; near <= at + 30; near += 2) {
        const RoadRow& row = layout.Rows()[layout.RowAt(near)];
        const PieceKind kind = art.file.pieces[row.piece].kind;
        if (row.bend != 0 || row.inLoop || row.position.y > 0.5f || kind != PieceKind::straight) return false;
    }
    return std::ranges::none_of(art.things, [&](const TrackThing& thing) {
        const float to = std::max(thing.at, thing.to);
        return at > thing.at - 40 && at < to + 40 && thing.kind != ThingKind::model &&
               thing.kind != ThingKind::checkpoint;
    });
}

/// Zebra crossings across long straights, with traffic lights on both sides: the road is a street of the city.
void AddCrossings(TrackDraft& draft) {
    const TrackArt& art = draft.art;
    const ThemeRoad& paint = art.theme.road;
    if (paint.crossings <= 0) return;
    const float width = art.layout.Width() + 1;
    float next = paint.crossings / 2;
    for (float at = kCrossingClear; at < art.layout.Length(); at += 10) {
        if (at < next || !CanCross(draft, at)) continue;
        next = at + paint.crossings;
        MeshBuilder& builder = draft.Batch(at, Detail::Fine).For(ThemeMaterial("", true)).Paint(paint.markings);
        const SplineSample a = art.layout.At(at - kCrossingLength / 2);
        const SplineSample b = art.layout.At(at + kCrossingLength / 2);
        for (float u = -width + kCrossingStripe / 2; u < width; u += 2 * kCrossingStripe) {
            const auto on = [&](const SplineSample& s, float across) { return s.TransformPoint({across, 0.01f, 0}); };
            builder.Quad(on(a, u + kCrossingStripe), on(a, u), on(b, u), on(b, u + kCrossingStripe));
        }
        if (art.theme.landmarks.crossingLight.empty()) continue;
        const auto light = draft.Model(art.theme.landmarks.crossingLight);
        for (const float side : {-1.f, 1.f}) {
            const PlacedModel placed = draft.OnLand(at - 4, side * (draft.plan.Edge() + 0.5f), 90 * side);
            if (!draft.plan.IsFree(RoadPlan::Plan(placed.position), 0.4f)) continue;
            draft.Place(light, placed, at);
            draft.plan.Take(RoadPlan::Plan(placed.position), 1);
        }
    }
}

} // namespace

void AddLandmarks(TrackDraft& draft) {
    AddCrossings(draft);
    for (const TrackThing& thing : draft.art.things) {
        if (thing.kind == ThingKind::tunnel) AddTunnel(draft, thing);
        if (thing.kind == ThingKind::bridge) AddBridge(draft, thing);
        if (thing.kind == ThingKind::flyover) AddFlyover(draft, thing);
    }
}

} // namespace ribbon
