// The land to the horizon and the skyline round it, so that the edge of the world is never seen.

#include "game/race/track/RoadMeshes.h"
#include "game/race/track/TrackDraft.h"

namespace ribbon {
namespace {

using art::MeshBuilder;

constexpr float kLandHalfSize = 4000; ///< metres: beyond the far end of any view from the track

void AddLand(TrackDraft& draft) {
    const ThemeGround& ground = draft.art.theme.ground;
    const Vec3 middle = draft.art.middle;
    const float low = kGroundLevel;
    const auto corner = [&](float x, float z) { return Vec3(middle.x + x, low, middle.z + z); };
    const float s = kLandHalfSize;
    const Vec2 tiles(2 * s / ground.tile);
    // The pattern's corner stays on a whole tile, so that the land looks the same whatever the track's middle.
    const Vec2 offset = glm::fract(Vec2(middle.x - s, middle.z - s) / ground.tile);
    draft.land.For(ThemeMaterial(ground.pattern))
        .Paint(ground.color)
        .Quad(corner(-s, -s), corner(-s, s), corner(s, s), corner(s, -s), offset, offset + tiles);
}

/// A mountain of few faces, its foot sunk below the land, with a cap that covers its top.
void AddPeak(MeshBuilder& builder, const ThemeSkyline& look, Vec3 place, float width, float height, Color color,
             Random& random) {
    const int sides = random.Range(5, 8);
    const Vec3 twist(0, random.Range(0.f, 360.f), 0);
    const float foot = kGroundLevel - 10;
    const float radius = width * 0.9f;
    builder.Paint(color).At(place + kUp * (foot + height / 2), twist).Cone(radius, height, sides);
    if (look.capShare <= 0) return;
    // The cap is the same cone's top, a little proud of its faces so that the two never fight.
    const float share = look.capShare;
    const float capHeight = height * share * 1.03f + 0.5f;
    builder.Paint(look.cap)
        .At(place + kUp * (foot + height * (1 - share) - 0.5f + capHeight / 2), twist)
        .Cone(radius * share * 1.04f, capHeight, sides);
}

/// Blocks round the camera, so far off that they only ever stand against the sky.
void AddSkyline(TrackDraft& draft) {
    const ThemeSkyline& look = draft.art.theme.skyline;
    if (look.count == 0) return;
    Random random(7);
    const bool lit = draft.art.sky.lit && !look.litPattern.empty();
    MeshBuilder& builder = draft.skyline.For(ThemeMaterial(lit ? look.litPattern : look.pattern, false, false)).Flat();
    for (int i = 0; i < look.count; ++i) {
        const float angle = (float(i) + random.Range(0.f, 0.8f)) / float(look.count) * 360;
        const float distance = random.Range(look.distance.x, look.distance.y);
        const Quat facing = AngleAxis(angle, kUp);
        const Vec3 place = facing * Vec3(0, 0, distance);
        const float width = random.Range(look.width.x, look.width.y);
        const float height = random.Range(look.height.x, look.height.y);
        const Color color = random.Pick(look.colors);
        if (look.shape == "peaks") {
            AddPeak(builder, look, place, width, height, color, random);
            continue;
        }
        builder.Paint(color)
            .At(Compose(place + kUp * (kGroundLevel + height / 2), facing))
            .Box({width, height, width * 0.6f});
        if (random.Chance(0.45f)) {
            const float crown = height * random.Range(0.15f, 0.35f);
            builder.Paint(color.Shaded(1.06f))
                .At(Compose(place + kUp * (kGroundLevel + height + crown / 2), facing))
                .Box({width * 0.55f, crown, width * 0.4f});
        }
    }
    builder.At(Mat4(1));
    for (Vertex& vertex : builder.Edit().vertices) vertex.uv /= look.tile;
}

} // namespace

void AddSurroundings(TrackDraft& draft) {
    AddLand(draft);
    AddSkyline(draft);
}

} // namespace ribbon
