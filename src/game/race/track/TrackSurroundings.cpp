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

/// One far shape standing on the land at `place`, turned by `facing`: a block with, now and then, a crown, or a
/// pyramid, a hill (the top of a squashed ball) or a peak.
void AddSkylineShape(MeshBuilder& builder, const ThemeSkyline& look, Random& random, Vec3 place, Quat facing,
                     float width, float height, Color color) {
    const SkylineShape shape = look.shape;
    const Vec3 foot = place + kUp * kGroundLevel;
    switch (shape) {
        case SkylineShape::blocks:
            builder.Paint(color).At(Compose(foot + kUp * (height / 2), facing)).Box({width, height, width * 0.6f});
            if (random.Chance(0.45f)) {
                const float crown = height * random.Range(0.15f, 0.35f);
                builder.Paint(color.Shaded(1.06f))
                    .At(Compose(foot + kUp * (height + crown / 2), facing))
                    .Box({width * 0.55f, crown, width * 0.4f});
            }
            return;
        case SkylineShape::pyramids:
            builder.Paint(color).At(Compose(foot, facing * AngleAxis(45, kUp))).Cone(width * 0.7f, height, 4);
            return;
        case SkylineShape::hills:
            // Half a ball sunk below the land, so that only a low dome shows.
            builder.Paint(color).At(Compose(foot, facing, Vec3(width / 2, height, width / 2 * 0.8f))).Sphere(1, 10);
            return;
        case SkylineShape::peaks:
            if (look.capShare > 0) {
                // The cone's own top, a little proud of its faces so that the two never fight. It comes first, so
                // that the top of the cone behind it is never shaded.
                const float share = look.capShare;
                builder.Paint(look.cap)
                    .At(Compose(foot + kUp * (height / 2 - height * share / 2), facing))
                    .Cone(width / 2 * share * 1.04f, height * share * 1.03f, 5);
            }
            builder.Paint(color).At(Compose(foot, facing)).Cone(width / 2, height, 5);
            builder.Paint(color.Shaded(0.9f))
                .At(Compose(foot + facing * Vec3(width * 0.35f, 0, width * 0.1f), facing))
                .Cone(width * 0.3f, height * random.Range(0.45f, 0.7f), 5);
            return;
    }
}

/// Shapes round the camera, so far off that they only ever stand against the sky.
void AddSkyline(TrackDraft& draft) {
    const ThemeSkyline& look = draft.art.theme.skyline;
    if (look.count == 0) return;
    Random random(7);
    const bool lit = draft.art.sky.lit && !look.litPattern.empty();
    // The shapes overlap one another many times over round the horizon. The camera always stands at their middle, so
    // those nearest it come first and hide the parts of the others behind them before those are shaded.
    std::vector<std::pair<float, Mesh>> shapes; // metres from the middle, and the shape
    for (int i = 0; i < look.count; ++i) {
        const float angle = (float(i) + random.Range(0.f, 0.8f)) / float(look.count) * 360;
        const float distance = random.Range(look.distance.x, look.distance.y);
        const Quat facing = AngleAxis(angle, kUp);
        const float width = random.Range(look.width.x, look.width.y);
        const float height = random.Range(look.height.x, look.height.y);
        MeshBuilder shape;
        AddSkylineShape(shape.Flat(), look, random, facing * Vec3(0, 0, distance), facing, width, height,
                        random.Pick(look.colors));
        shapes.emplace_back(distance, shape.Take());
    }
    std::ranges::stable_sort(shapes, {}, &std::pair<float, Mesh>::first);
    MeshBuilder& builder = draft.skyline.For(ThemeMaterial(lit ? look.litPattern : look.pattern, false, false));
    for (const auto& [distance, shape] : shapes) builder.Append(shape);
    for (Vertex& vertex : builder.Edit().vertices) vertex.uv /= look.tile;
}

} // namespace

void AddSurroundings(TrackDraft& draft) {
    AddLand(draft);
    AddSkyline(draft);
}

} // namespace ribbon
