#include "game/race/track/RoadMeshes.h"

#include "art/model/Finish.h"
#include "engine/data/Resources.h"

namespace ribbon {
namespace {

using art::MeshBuilder;

constexpr float kKerbFrom = 1.0f; ///< metres beyond the half-width: the kerb's inner edge
constexpr float kKerbTo = 2.1f;   ///< and its outer edge, where the gutter begins
constexpr float kEdgeLine[] = {0.25f, 0.5f};
constexpr float kDashHalfWidth = 0.13f;
constexpr float kDashEvery = 10; ///< metres
constexpr float kDashLength = 4;
constexpr float kKerbBend = 1 / 400.f; ///< 1 / metres: a bend this tight or tighter gets kerbs
constexpr float kLongestStep = 12;     ///< metres between two rows of a surface, however straight the road
constexpr float kRumbleEvery = 3.2f;   ///< metres from one rib of a rumble strip to the next
constexpr float kRumbleLength = 1;
constexpr float kDeckDepth = 1.4f;   ///< metres below the surface of the roadway's underside
constexpr float kRaised = 1.2f;      ///< metres above the land beyond which the roadway shows its underside
constexpr float kPierEvery = 15;     ///< rows
constexpr float kPierFrom = 3.5f;    ///< metres above the land
constexpr float kRailHeight = 3;     ///< metres, from half a metre below the surface
constexpr float kTunnelDusk = 0.55f; ///< of the daylight, deep inside a tunnel
constexpr float kTunnelDimming = 14; ///< metres over which a portal darkens the road

RIBBON_ENUM(Band, gutter, kerb, asphalt, edgeLine, dash);

/// Where the painted bands of the surface begin and end, across the road from right to left.
std::vector<float> Columns(float width, int lanes) {
    std::vector<float> right{width + kShoulder, width + kKerbTo, width + kKerbFrom, width + kEdgeLine[1],
                             width + kEdgeLine[0]};
    std::vector<float> marks;
    for (int lane = 1; lane < lanes; ++lane) marks.push_back(-width + 2 * width * float(lane) / float(lanes));
    for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) {
        if (*mark < 0) continue;
        if (*mark > 0) {
            right.push_back(*mark + kDashHalfWidth);
            right.push_back(*mark - kDashHalfWidth);
        }
    }
    const bool centreDash = lanes % 2 == 0;
    std::vector<float> columns = right;
    columns.push_back(centreDash ? kDashHalfWidth : 0);
    if (centreDash) columns.push_back(-kDashHalfWidth);
    for (auto u = right.rbegin(); u != right.rend(); ++u) columns.push_back(-*u);
    return columns;
}

Band BandAt(float middle, float width, int lanes) {
    const float u = std::abs(middle);
    if (u > width + kKerbTo) return Band::gutter;
    if (u > width + kKerbFrom) return Band::kerb;
    if (u > width + kEdgeLine[0] && u < width + kEdgeLine[1]) return Band::edgeLine;
    for (int lane = 1; lane < lanes; ++lane) {
        if (std::abs(middle - (-width + 2 * width * float(lane) / float(lanes))) < kDashHalfWidth) return Band::dash;
    }
    return Band::asphalt;
}

Vec3 Across(const RoadRow& row, float u, float h) {
    return row.position + row.Right() * u + row.up * h;
}

/// Right of the road over the ground, level whatever the lean.
Vec3 LevelRight(const RoadRow& row) {
    return glm::cross(kUp, row.heading);
}

bool IsDashed(const RoadRow& row) {
    return std::fmod(row.distance, kDashEvery) < kDashLength;
}

/// The rows of a run that a surface needs: those where its paint changes (`paintOf` gives the paint of the stretch
/// that a row begins), and enough others that it follows the road as it turns, climbs and leans within `tolerance`
/// degrees. The first and last are always kept.
template <class PaintOf>
std::vector<int> RowsToDraw(const std::vector<RoadRow>& rows, int first, int last, float tolerance,
                            const PaintOf& paintOf) {
    const float cosine = std::cos(glm::radians(tolerance));
    std::vector<int> picked{first};
    for (int i = first + 1; i < last; ++i) {
        const RoadRow& kept = rows[picked.back()];
        const bool repainted = paintOf(rows[i]) != paintOf(rows[i - 1]);
        const bool turned =
            glm::dot(rows[i + 1].forward, kept.forward) < cosine || glm::dot(rows[i + 1].up, kept.up) < cosine;
        if (repainted || turned || rows[i + 1].distance - kept.distance > kLongestStep) picked.push_back(i);
    }
    picked.push_back(last);
    return picked;
}

/// The painted surface. Coarsely, only where the dashes begin and end.
void AddSurface(art::SurfaceBatch& batch, const TrackArt& art, int first, int last, bool coarse) {
    const ThemeRoad& paint = art.theme.road;
    const std::vector<RoadRow>& rows = art.layout.Rows();
    const float width = art.layout.Width();
    const std::vector<float> columns = Columns(width, paint.lanes);
    const auto paintOf = [&](const RoadRow& row) {
        const bool ramp = art.file.pieces[row.piece].kind == PieceKind::ramp;
        return std::tuple(IsDashed(row), ramp, std::abs(row.bend) >= kKerbBend,
                          int(DaylightAt(art, row.distance) * 20));
    };
    const std::vector<int> picked = RowsToDraw(rows, first, last, coarse ? 3.f : 1.f, paintOf);
    std::vector<MeshBuilder::Ring> rings;
    for (const int i : picked) {
        MeshBuilder::Ring& ring = rings.emplace_back();
        for (const float u : columns) ring.push_back(Across(rows[i], u, 0));
    }

    const auto colorAt = [&](int ring, int column) {
        const RoadRow& row = rows[picked[ring]];
        const bool ramp = art.file.pieces[row.piece].kind == PieceKind::ramp;
        const bool inBend = std::abs(row.bend) >= kKerbBend;
        const bool odd = ring % 2 == 1;
        Color color = paint.asphalt;
        switch (BandAt((columns[column] + columns[column + 1]) / 2, width, paint.lanes)) {
            case Band::gutter: color = paint.shoulder.Shaded(0.8f); break;
            case Band::kerb:
                color = ramp     ? (odd ? paint.grid[1] : Color::Hex(0xffd21f))
                        : inBend ? paint.kerbs[odd]
                                 : paint.shoulder;
                break;
            case Band::edgeLine: color = paint.markings; break;
            case Band::dash: color = IsDashed(row) ? paint.markings : paint.asphalt; break;
            case Band::asphalt: break;
        }
        return color.Shaded(DaylightAt(art, row.distance));
    };
    MeshBuilder& builder = batch.For(ThemeMaterial(paint.pattern)).Flat();
    const size_t before = builder.Edit().vertices.size();
    AddStrips(builder, rings, colorAt);
    for (Vertex& vertex : std::span(builder.Edit().vertices).subspan(before)) vertex.uv /= paint.tile;
}

/// The low wall on one side, as seen in a section from its outer foot over its top to its inner foot. Coarsely, every
/// other row, with flat sides.
void AddBarrier(art::SurfaceBatch& batch, const TrackArt& art, int first, int last, float side, bool coarse) {
    const ThemeBarrier& look = art.theme.barrier;
    const float edge = art.layout.Width() + kShoulder;
    const float h = look.height;
    const std::vector<Vec2> profile =
        coarse ? std::vector<Vec2>{{kBarrierDepth, -0.05f}, {0.52f, h}, {0.28f, h}, {0, -0.05f}}
               : std::vector<Vec2>{{kBarrierDepth, -0.05f}, {0.56f, 0.55f}, {0.52f, h}, {0.28f, h},
                                   {0.24f, 0.55f},          {0, -0.05f}};
    const int stripeFace = coarse ? 2 : 3; // the inner face of its upper half, which the drivers see
    const std::vector<RoadRow>& rows = art.layout.Rows();
    const auto paintOf = [&](const RoadRow& row) {
        return std::pair(int(std::floor(row.distance / look.stripe)), int(DaylightAt(art, row.distance) * 20));
    };
    const std::vector<int> all = RowsToDraw(rows, first, last, coarse ? 3.f : 1.f, paintOf);
    // The wall stops where crossing traffic comes through, and goes on beyond.
    const auto open = [&](int i) {
        return std::ranges::any_of(art.openings, [&](const auto& span) {
            return rows[i].distance > span.first && rows[i].distance < span.second;
        });
    };
    std::vector<int> picked;
    const auto colorAt = [&](int ring, int face) {
        const RoadRow& row = rows[picked[ring]];
        if (side < 0) face = int(profile.size()) - 2 - face;
        const bool stripe = face == stripeFace || (!coarse && face == stripeFace - 1);
        const bool alternate = int(std::floor(row.distance / look.stripe)) % 2 == 1;
        // From afar the stripe along the top blends into the wall below it.
        const Color stripeColor = coarse ? Lerp(look.color, look.stripes[alternate], 0.5f) : look.stripes[alternate];
        const Color color = stripe ? stripeColor : look.color.Shaded(face == stripeFace - 1 ? 1.08f : 1);
        return color.Shaded(DaylightAt(art, row.distance));
    };
    for (auto from = all.begin(); from != all.end();) {
        from = std::find_if_not(from, all.end(), open);
        const auto to = std::find_if(from, all.end(), open);
        picked.assign(from, to);
        std::vector<MeshBuilder::Ring> rings;
        for (const int i : picked) {
            MeshBuilder::Ring& ring = rings.emplace_back();
            for (const Vec2 point : profile) ring.push_back(Across(rows[i], side * (edge + point.x), point.y));
            if (side < 0) std::ranges::reverse(ring);
        }
        AddStrips(batch.For(ThemeMaterial("")), rings, colorAt);
        from = to;
    }
}

/// The sides and underside of the roadway, which reach just below the land where the road runs on it. It follows the
/// road as its surface does, and is drawn at all distances, so it needs no more rows than where the road turns and
/// where its underside comes into view or goes.
void AddDeck(art::SurfaceBatch& batch, const TrackArt& art, int first, int last) {
    const float outside = art.layout.Width() + kShoulder + kBarrierDepth;
    const std::vector<RoadRow>& rows = art.layout.Rows();
    const auto raised = [](const RoadRow& row) { return row.inLoop || row.position.y - kGroundLevel > kRaised; };
    // Whether the underside shows from a row to the next.
    const auto open = [&](const RoadRow& row) { return raised(row) || raised(*(&row + 1)); };
    const std::vector<int> picked = RowsToDraw(rows, first, last, 1.f, open);
    std::vector<MeshBuilder::Ring> rings;
    for (const int i : picked) {
        const RoadRow& row = rows[i];
        const float bottom =
            row.inLoop ? -kDeckDepth : std::clamp(kGroundLevel - 0.15f - row.position.y, -kDeckDepth, -0.2f);
        rings.push_back({Across(row, -outside, -0.05f), Across(row, -outside, bottom), Across(row, outside, bottom),
                         Across(row, outside, -0.05f)});
    }
    const Color deck = art.theme.road.deck;
    const auto colorAt = [&](int ring, int face) {
        if (face == 1) return open(rows[picked[ring]]) ? deck.Shaded(0.72f) : Color{0, 0, 0, 0};
        return deck;
    };
    AddStrips(batch.For(ThemeMaterial("")), rings, colorAt);
}

/// Pavement beside the road where it runs on the land, except where it would lie over another stretch. Like the
/// deck, it takes only the rows where the road turns and where the paving begins or ends.
void AddVerges(art::SurfaceBatch& batch, const TrackArt& art, const RoadPlan& plan, int first, int last) {
    const ThemeGround& ground = art.theme.ground;
    if (ground.vergeWidth <= 0) return;
    const float inner = art.layout.Width() + kShoulder + kBarrierDepth;
    const float outer = inner + ground.vergeWidth;
    const std::vector<RoadRow>& rows = art.layout.Rows();
    for (const float side : {1.f, -1.f}) {
        const auto farEdge = [&](const RoadRow& row) {
            return Vec3(row.position.x, kGroundLevel + 0.01f, row.position.z) + LevelRight(row) * (side * outer);
        };
        std::vector<bool> shown;
        for (int i = first; i <= last; ++i) {
            const RoadRow& row = rows[i];
            const float own = row.distance;
            shown.push_back(!row.inLoop && row.position.y - kGroundLevel < 1 &&
                            plan.Distance(RoadPlan::Plan(farEdge(row)), plan.Edge() + 2, {own - 60, own + 60}) >
                                plan.Edge());
        }
        // Whether it is paved from a row to the next.
        const auto paved = [&](const RoadRow& row) {
            const auto i = size_t(&row - &rows[first]);
            return shown[i] && shown[i + 1];
        };
        const std::vector<int> picked = RowsToDraw(rows, first, last, 1.f, paved);
        std::vector<MeshBuilder::Ring> rings;
        for (const int i : picked) {
            const RoadRow& row = rows[i];
            const Vec3 near =
                Vec3(row.position.x, kGroundLevel + 0.01f, row.position.z) + LevelRight(row) * (side * inner);
            const Vec3 far = farEdge(row);
            rings.push_back(side > 0 ? MeshBuilder::Ring{far, near} : MeshBuilder::Ring{near, far});
        }
        const auto colorAt = [&](int ring, int) {
            return paved(rows[picked[ring]]) ? ground.verge : Color{0, 0, 0, 0};
        };
        AddStrips(batch.For(ThemeMaterial(ground.vergePattern, true)), rings, colorAt);
    }
}

/// Columns under a raised road, each with a beam across under the deck.
void AddPiers(art::SurfaceBatch& batch, const TrackArt& art, const RoadPlan& plan, int first, int last) {
    const std::vector<RoadRow>& rows = art.layout.Rows();
    const float span = art.layout.Width() + kShoulder;
    MeshBuilder& builder = batch.For(ThemeMaterial("")).Flat().Paint(art.theme.road.piers);
    for (int i = first; i < last; ++i) {
        const RoadRow& row = rows[i];
        const float top = row.position.y - kDeckDepth - 1.1f;
        if (i % int(kPierEvery) != 0 || row.inLoop || top - kGroundLevel < kPierFrom - kDeckDepth) continue;
        const auto onBridge = [&](const auto& span) { return row.distance > span.first && row.distance < span.second; };
        if (std::ranges::any_of(art.bridges, onBridge)) continue;
        // The beam lies under the deck however it leans; the column stands upright under the beam.
        const Vec3 beam = row.position - row.up * (kDeckDepth + 0.55f);
        const Vec2 foot = RoadPlan::Plan(beam);
        if (plan.Distance(foot, span + 4, {row.distance - 50, row.distance + 50}) < plan.Edge() + 1.5f) continue;
        const float height = beam.y - 0.5f - kGroundLevel;
        builder.At(Compose(Vec3(foot.x, kGroundLevel + height / 2, foot.y), LookRotation(row.heading)))
            .Box({2.2f, height, 2.6f});
        builder.At(Compose(beam, LookRotation(row.forward, row.up))).BevelledBox({2 * span * 0.8f, 1.1f, 2.6f}, 0.2f);
    }
    builder.At(Mat4(1));
}

} // namespace

void AddStrips(MeshBuilder& builder, std::span<const MeshBuilder::Ring> rings,
               const std::function<Color(int ring, int face)>& colorAt, float glow) {
    if (rings.size() < 2) return;
    Mesh& mesh = builder.Edit();
    const int faces = int(rings[0].size()) - 1;
    std::vector<float> along{0};
    for (size_t r = 1; r < rings.size(); ++r)
        along.push_back(along.back() + glm::distance(rings[r - 1][0], rings[r][0]));
    const auto add = [&](Vec3 position, Vec3 normal, Vec2 uv, Color color) {
        mesh.vertices.push_back({position, normal, uv, color, glow});
        return uint32_t(mesh.vertices.size() - 1);
    };
    for (int face = 0; face < faces; ++face) {
        float u = 0;
        for (int point = 0; point < face; ++point) u += glm::distance(rings[0][point], rings[0][point + 1]);
        const float uNext = u + glm::distance(rings[0][face], rings[0][face + 1]);
        std::array<uint32_t, 2> shared{};
        bool sharing = false;
        Color sharedColor;
        for (int r = 0; r + 1 < std::ssize(rings); ++r) {
            const Vec3 a = rings[r][face];
            const Vec3 b = rings[r][face + 1];
            const Vec3 c = rings[r + 1][face + 1];
            const Vec3 d = rings[r + 1][face];
            const Vec3 normal = Normalized(glm::cross(c - a, d - b));
            const Color color = colorAt(r, face);
            if (color.a <= 0 || normal == Vec3(0)) {
                sharing = false;
                continue;
            }
            const std::array<uint32_t, 2> near =
                sharing && sharedColor == color
                    ? shared
                    : std::array{add(a, normal, {u, along[r]}, color), add(b, normal, {uNext, along[r]}, color)};
            const std::array far{add(d, normal, {u, along[r + 1]}, color),
                                 add(c, normal, {uNext, along[r + 1]}, color)};
            mesh.indices.insert(mesh.indices.end(), {near[0], near[1], far[1], near[0], far[1], far[0]});
            shared = far;
            sharing = true;
            sharedColor = color;
        }
    }
}

std::shared_ptr<const Material> ThemeMaterial(const std::string& pattern, bool decal, bool fogged, Blend blend) {
    art::Finish finish;
    finish.blend = blend;
    if (!pattern.empty()) finish.pattern = Json::Parse(ToJson(pattern), "a theme's pattern", Json::Rules::Strict);
    finish.decal = decal;
    finish.fogged = fogged;
    return finish.GetMaterial();
}

float DaylightAt(const TrackArt& art, float distance) {
    float light = 1;
    for (const auto& [from, to] : art.tunnels) {
        const float inside = std::min(distance - from, to - distance);
        light = std::min(light, Lerp(1.f, kTunnelDusk, InverseLerp(-kTunnelDimming / 3, kTunnelDimming, inside)));
    }
    return light;
}

/// Short ribs across the shoulders where there are no kerbs, which drum under a wheel that strays and stream past the
/// camera.
void AddRumbleStrips(art::SurfaceBatch& batch, const TrackArt& art, int first, int last) {
    const RoadLayout& layout = art.layout;
    const float width = layout.Width();
    MeshBuilder& builder = batch.For(ThemeMaterial("", true)).Paint(art.theme.road.markings.Shaded(0.92f));
    const float from = layout.Rows()[first].distance;
    const float to = layout.Rows()[last].distance;
    for (float at = std::ceil(from / kRumbleEvery) * kRumbleEvery; at + kRumbleLength < to; at += kRumbleEvery) {
        const RoadRow& row = layout.Rows()[layout.RowAt(at)];
        const PieceKind kind = art.file.pieces[row.piece].kind;
        if (std::abs(row.bend) >= kKerbBend || kind == PieceKind::ramp) continue;
        const SplineSample a = layout.At(at);
        const SplineSample b = layout.At(at + kRumbleLength);
        for (const float side : {-1.f, 1.f}) {
            const float inner = side * (width + kKerbFrom + 0.1f);
            const float outer = side * (width + kKerbTo - 0.1f);
            const float right = std::max(inner, outer);
            const float left = std::min(inner, outer);
            const auto on = [](const SplineSample& s, float u) { return s.TransformPoint({u, 0.01f, 0}); };
            builder.Quad(on(a, right), on(a, left), on(b, left), on(b, right));
        }
    }
}

void AddRoadMeshes(TrackDraft& draft, int run) {
    const TrackArt& art = draft.art;
    const auto [first, last] = draft.runs[run];
    for (const bool coarse : {false, true}) {
        art::SurfaceBatch& batch = draft.Batch(run, coarse ? Detail::Coarse : Detail::Fine);
        AddSurface(batch, art, first, last, coarse);
        AddBarrier(batch, art, first, last, 1, coarse);
        AddBarrier(batch, art, first, last, -1, coarse);
    }
    AddRumbleStrips(draft.Batch(run, Detail::Fine), art, first, last);
    art::SurfaceBatch& always = draft.Batch(run, Detail::Always);
    AddDeck(always, art, first, last);
    AddVerges(always, art, draft.plan, first, last);
    AddPiers(always, art, draft.plan, first, last);
}

std::vector<std::shared_ptr<const Mesh>> RoadColliderMeshes(const RoadLayout& layout, const RoadSegment& segment) {
    // Where the road twists, as a loop that comes out beside its entry does, a cross-section is no longer in the plane
    // of the next one, and a cell between them is two triangles that lean apart. Across the whole road such a cell
    // leaned 6 degrees off the road's normal, and the wheels of a fast car rode a saw of faces over the top of the loop
    // until they sank through it; cells a quarter as wide lean a quarter as much. Elsewhere the road hardly twists, and
    // one cell across keeps the meshes small.
    const std::vector<RoadRow>& rows = layout.Rows();
    const float edge = layout.Width() + kShoulder;
    const auto twisted = [&](int i) { return rows[i].inLoop || rows[i + 1].inLoop; };
    std::vector<std::shared_ptr<const Mesh>> meshes;
    for (int first = segment.first; first + 1 < segment.end;) {
        int last = first + 1;
        while (last + 1 < segment.end && twisted(last) == twisted(first)) ++last;
        const auto cells = uint32_t(twisted(first) ? kTwistedColliderCells : 1);
        auto mesh = std::make_shared<Mesh>();
        for (int i = first; i <= last; ++i) {
            for (uint32_t c = 0; c <= cells; ++c) {
                const float u = edge * (2 * float(c) / float(cells) - 1);
                mesh->vertices.push_back({.position = Across(rows[i], u, 0), .normal = rows[i].up});
            }
            if (i == first) continue;
            const auto behind = uint32_t(mesh->vertices.size()) - 2 * (cells + 1);
            for (uint32_t a = behind; a < behind + cells; ++a) {
                const uint32_t b = a + cells + 1;
                mesh->indices.insert(mesh->indices.end(), {a, b, a + 1, a + 1, b, b + 1});
            }
        }
        meshes.push_back(std::move(mesh));
        first = last;
    }
    return meshes;
}

std::vector<RailBox> RailsOf(const RoadLayout& layout) {
    std::vector<RailBox> rails;
    const float across = layout.Width() + kShoulder + kRailThickness / 2;
    const std::vector<RoadRow>& rows = layout.Rows();
    for (const RoadSegment& segment : layout.Segments()) {
        for (int i = segment.first; i + 1 < segment.end; i += 2) {
            const RoadRow& from = rows[i];
            const RoadRow& to = rows[std::min(i + 2, segment.end - 1)];
            const Vec3 up = Normalized(from.up + to.up, kUp);
            const Vec3 chord = to.position - from.position;
            const Quat rotation = LookRotation(chord, up);
            const Vec3 middle = (from.position + to.position) / 2.f + up * (kRailHeight / 2 - 0.5f);
            for (const float side : {-1.f, 1.f}) {
                rails.push_back({middle + rotation * kRight * (side * across),
                                 rotation,
                                 {kRailThickness, kRailHeight, glm::length(chord) + 0.3f}});
            }
        }
    }
    return rails;
}

} // namespace ribbon
