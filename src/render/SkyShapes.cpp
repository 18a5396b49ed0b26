#include "render/SkyShapes.h"

#include "engine/math/Random.h"
#include "render/Sheet.h"

namespace ribbon::render {
namespace {

constexpr float kHazeHeight = 5;    ///< degrees up to which the fog colours the sky
constexpr float kMidSkyHeight = 12; ///< degrees
constexpr float kZenithHeight = 38; ///< degrees; a chase camera seldom sees higher

Vec3 Direction(float azimuth, float elevation) {
    return Euler({-elevation, azimuth, 0}) * kForward;
}

float ElevationOf(Vec3 direction) {
    return glm::degrees(std::asin(glm::normalize(direction).y));
}

Color SkyColor(const Environment& sky, Vec3 direction) {
    const float elevation = ElevationOf(direction);
    const float rise = InverseLerp(0, kZenithHeight, elevation);
    Color color = Lerp(sky.horizon, sky.zenith, 1 - std::pow(1 - rise, 2.2f));
    if (sky.midSky) {
        const float upper = InverseLerp(kMidSkyHeight, kZenithHeight, elevation);
        color = Lerp(Lerp(sky.horizon, *sky.midSky, elevation / kMidSkyHeight), sky.zenith, upper * (2 - upper));
    }
    if (sky.disc.radius > 0) {
        const float nearness = std::max(0.f, glm::dot(glm::normalize(direction), Normalized(sky.disc.direction)));
        // Screened over the sky, for a warm halo mixed into blue would only grey it.
        const Vec3 light = sky.disc.halo.Rgb() * (std::pow(nearness, 30.f) * sky.disc.halo.a * 0.6f);
        const Vec3 lit = 1.f - (1.f - color.Rgb()) * (1.f - light);
        color = {lit.r, lit.g, lit.b, 1};
    }
    return sky.fog ? Lerp(sky.fogColor, color, glm::smoothstep(0.f, kHazeHeight, elevation)) : color;
}

/// A flat patch of the sky that faces the eye, measured in degrees from its middle.
struct Patch {
    Quat facing;

    Vec3 At(Vec2 degrees) const { return facing * Vec3(glm::radians(degrees), 1); }
};

/// Sides enough that a circle of a radius in degrees strays from round by under a hundredth of a degree, a tenth of a
/// pixel in a portrait view: some forty for the moon, and a dozen for its smallest craters, each of whose triangles
/// costs as much to set up as a large one.
int StepsRound(float radius) {
    constexpr float kStray = 0.01f; ///< degrees
    const float halfStep = std::acos(std::max(0.f, 1 - kStray / radius));
    return std::clamp(static_cast<int>(std::ceil(kPi / halfStep)), 10, 40);
}

/// A filled circle with a soft edge a pixel or two wide.
void AddCircle(Mesh& mesh, const Patch& patch, Vec2 centre, float radius, const std::function<Color(Vec2)>& paint) {
    const int steps = StepsRound(radius);
    const std::array radii{0.f, radius, radius + 0.1f};
    AddSheet(mesh, steps, 2, [&](int step, int ring) {
        const Vec2 point = centre + OnCircle(step, steps) * radii[ring];
        return Vertex{.position = patch.At(point), .color = ring == 2 ? paint(point).WithAlpha(0) : paint(point)};
    });
}

/// The stars fall into patches of the sky, each a piece of its own, so that a view draws only those it faces: a
/// portrait view sees a tenth of the round, and every star costs as much to set up as a large triangle.
void AddStars(Mesh& mesh, const Environment& sky, const std::function<void()>& cut) {
    constexpr int kSectors = 24; ///< round the horizon
    constexpr int kBands = 4;    ///< from the horizon up
    std::array<Mesh, kSectors * kBands> patches;
    Random random(11);
    for (int i = 0; i < sky.stars; ++i) {
        const float rise = random.Range(0.05f, 0.95f);
        const float elevation = glm::degrees(std::asin(rise));
        const float azimuth = random.Range(0.f, 360.f);
        const Patch patch{LookRotation(Direction(azimuth, elevation))};
        const float brightness = std::pow(random.Range(0.f, 1.f), 4.f);
        const Color color = Lerp(Color::Hex(0xbcd4ff), Color::Hex(0xfff0d0), random.Range(0.f, 1.f))
                                .WithAlpha(Lerp(0.6f, 1.f, brightness) * InverseLerp(2, 14, elevation));
        // Bands of equal height in the sine of the elevation hold equal shares of the sky.
        const int sector = std::min(static_cast<int>(azimuth / 360.f * kSectors), kSectors - 1);
        const int band = std::min(static_cast<int>(rise * kBands), kBands - 1);
        Mesh& stars = patches[static_cast<size_t>(band * kSectors + sector)];
        const auto first = static_cast<uint32_t>(stars.vertices.size());
        stars.vertices.push_back({.position = patch.At({0, 0}), .color = color, .glow = 1});
        for (uint32_t tip = 0; tip < 4; ++tip) {
            const Vec2 point = OnCircle(static_cast<int>(tip), 4) * Lerp(0.14f, 0.32f, brightness);
            stars.vertices.push_back({.position = patch.At(point), .color = color.WithAlpha(0), .glow = 1});
            stars.indices.insert(stars.indices.end(), {first, first + 1 + tip, first + 1 + (tip + 1) % 4});
        }
    }
    for (const Mesh& stars : patches) {
        const auto offset = static_cast<uint32_t>(mesh.vertices.size());
        mesh.vertices.insert(mesh.vertices.end(), stars.vertices.begin(), stars.vertices.end());
        for (const uint32_t index : stars.indices) mesh.indices.push_back(index + offset);
        cut();
    }
}

void AddAurora(Mesh& mesh, const Environment::Aurora& aurora, const std::function<void()>& cut) {
    constexpr int kCurtains = 7;
    constexpr int kFolds = 90;
    constexpr int kFoldsAPiece = 15;
    constexpr std::array kHeights{-0.07f, 0.f, 0.3f, 1.f};
    constexpr std::array kStrengths{0.f, 0.8f, 0.4f, 0.f};
    Random random(23);
    for (int curtain = 0; curtain < kCurtains; ++curtain) {
        const float start = 360.f * static_cast<float>(curtain) / kCurtains;
        const float foot = random.Range(9.f, 17.f);
        const float phase = random.Range(0.f, 6.f);
        // A curtain spans a quarter of the round: its lengths are pieces of their own, for a view to draw only those
        // it faces.
        for (int length = 0; length < kFolds; length += kFoldsAPiece) {
            AddSheet(mesh, kFoldsAPiece, 3, [&](int fold, int row) {
                const float t = static_cast<float>(length + fold) / kFolds;
                const float rays = 0.75f + 0.15f * std::sin(t * 131 + phase) + 0.1f * std::sin(t * 223);
                const float azimuth = start + t * 95 + 3.5f * std::sin(t * 24 + phase) + kHeights[row] * 3;
                const float elevation = foot + 4 * std::sin(t * 9 + phase) + 1.2f * std::cos(t * 24 + phase);
                const float strength = aurora.strength * kStrengths[row] * rays * std::sin(t * kPi);
                return Vertex{.position = Direction(azimuth, elevation + kHeights[row] * 15 * rays),
                              .color = Lerp(aurora.color, aurora.fringe, kHeights[row] * 1.5f).WithAlpha(strength),
                              .glow = 1};
            });
            cut();
        }
    }
}

void AddDisc(Mesh& mesh, const Environment& sky) {
    const Environment::Disc& disc = sky.disc;
    const Patch patch{LookRotation(Normalized(disc.direction, kForward))};
    // What sinks toward the horizon is lost in the haze.
    const auto hazed = [&](Color color, Vec2 point) {
        return color.WithAlpha(color.a * InverseLerp(0, 2, ElevationOf(patch.At(point))));
    };

    constexpr int kSteps = 32;
    constexpr int kRings = 4;
    AddSheet(mesh, kSteps, kRings, [&](int step, int ring) {
        const float out = static_cast<float>(ring) / kRings;
        const Vec2 point = OnCircle(step, kSteps) * (disc.radius * 0.98f + out * out * (4 + disc.radius * 0.4f));
        const Color color = disc.halo.WithAlpha(disc.halo.a * (1 - out));
        return Vertex{.position = patch.At(point), .color = hazed(color, point), .glow = 0.5f};
    });

    const auto face = [&](Vec2 point) {
        const float height = InverseLerp(-disc.radius, disc.radius, point.y);
        return hazed(Lerp(disc.lowerColor.value_or(disc.color), disc.color, height), point);
    };
    AddCircle(mesh, patch, {0, 0}, disc.radius, face);
    if (!disc.craters) return;

    // Each is x, y and radius, as shares of the moon's radius.
    for (const Vec3 crater : {Vec3(-0.4f, 0.35f, 0.24f), Vec3(0.3f, -0.35f, 0.3f), Vec3(0.45f, 0.42f, 0.14f),
                              Vec3(-0.45f, -0.4f, 0.13f), Vec3(0.02f, 0.7f, 0.09f), Vec3(0.76f, 0.02f, 0.08f),
                              Vec3(-0.76f, -0.05f, 0.07f), Vec3(0.02f, 0.14f, 0.06f)}) {
        const Vec2 centre = Vec2(crater) * disc.radius;
        const float radius = crater.z * disc.radius;
        AddCircle(mesh, patch, centre, radius, [&](Vec2 point) { return face(point).Shaded(0.82f); });
        AddCircle(mesh, patch, centre + Vec2(0.1f, -0.12f) * radius, radius * 0.82f,
                  [&](Vec2 point) { return face(point).Shaded(0.9f); });
    }
}

/// One bank of round puffs on a flat base, as a single sheet so that no pixel of it is shaded twice. Its columns are
/// as many as keep its outline as smooth as that of the widest bank, whose triangles are thus the most a bank has:
/// each costs as much to set up as a few hundred pixels cost to fill.
void AddCloudBank(Mesh& mesh, const Patch& patch, Vec2 base, float width, Color top, Color underside, Random& random) {
    constexpr float kColumnsPerDegree = 1.5f;
    const int columns = std::clamp(static_cast<int>(std::ceil(width * kColumnsPerDegree)), 12, 36);
    constexpr int kPuffs = 5;
    std::array<Vec2, kPuffs> puffs; // the place and the radius of each, in half widths
    for (int i = 0; i < kPuffs; ++i) {
        const float x = Lerp(-0.8f, 0.8f, static_cast<float>(i) / (kPuffs - 1));
        puffs[i] = {x, std::min(1 - std::abs(x), random.Range(0.24f, 0.5f) - 0.12f * std::abs(x))};
    }
    AddSheet(mesh, columns, 3, [&](int column, int row) {
        const float x = Lerp(-1.f, 1.f, static_cast<float>(column) / static_cast<float>(columns));
        float height = 0;
        for (const Vec2 puff : puffs) {
            const float across = puff.y * puff.y - (x - puff.x) * (x - puff.x);
            if (across > 0) height = std::max(height, std::sqrt(across) + puff.y * 0.2f);
        }
        const std::array levels{-0.07f * std::sqrt(1 - x * x), 0.f, height, height + 0.025f};
        const Color color = Lerp(underside, top, levels[row] / 0.36f);
        return Vertex{.position = patch.At(base + Vec2(x, levels[row]) * (width / 2)),
                      .color = row == 0 || row == 3 ? color.WithAlpha(0) : color};
    });
}

/// Each cloud is a piece of its own.
void AddClouds(Mesh& mesh, const Environment& sky, const std::function<void()>& cut) {
    Random random(5);
    const Environment::Clouds& clouds = sky.clouds;
    for (int i = 0; i < clouds.count; ++i) {
        // From the low and far to the high and near; the golden angle spreads them evenly round the horizon.
        const float nearness = static_cast<float>(i) / static_cast<float>(clouds.count);
        const Vec3 direction = Direction(static_cast<float>(i) * 137.5f, 3 + 27 * std::pow(nearness, 1.5f));
        const Patch patch{LookRotation(direction)};
        const float width = clouds.size * Lerp(9.f, 17.f, nearness) * random.Range(0.75f, 1.25f);
        const auto distant = [&](Color color) {
            return Lerp(SkyColor(sky, direction).WithAlpha(color.a), color, 0.55f + nearness);
        };
        const Color top = distant(clouds.color);
        const Color underside = distant(clouds.shade);
        AddCloudBank(mesh, patch, {0, 0}, width, top, underside, random);
        const Vec2 front(random.Range(-0.35f, 0.35f) * width, -0.035f * width);
        AddCloudBank(mesh, patch, front, width * 0.62f, top, underside, random);
        cut();
    }
}

} // namespace

std::optional<Color> SkyBelowHorizon(const Environment& environment) {
    if (!environment.fog) return std::nullopt;
    return environment.fogColor.WithAlpha(1);
}

Mesh BuildSkyDome(const Environment& environment) {
    constexpr int kColumns = 36;
    constexpr std::array kElevations{-90.f, -30.f, 0.f, 1.5f, 3.f, 5.f, 8.f, 12.f, 17.f, 23.f, 30.f, 38.f, 55.f, 90.f};
    // Where the lower half is one colour it is left to the clear, which costs far less than a pass over every pixel
    // that the ground has already taken.
    const std::span<const float> elevations = std::span(kElevations).subspan(SkyBelowHorizon(environment) ? 2 : 0);
    Mesh mesh;
    AddSheet(mesh, kColumns, static_cast<int>(elevations.size()) - 1, [&](int column, int row) {
        const Vec3 direction = Direction(360.f * static_cast<float>(column % kColumns) / kColumns, elevations[row]);
        return Vertex{.position = direction, .color = SkyColor(environment, direction).WithAlpha(1)};
    });
    return mesh;
}

SkyOrnaments BuildSkyOrnaments(const Environment& environment) {
    SkyOrnaments sky;
    size_t firstVertex = 0;
    // Ends the piece of all that was added since the last.
    const auto cut = [&] {
        const Mesh& mesh = sky.mesh;
        const int firstIndex = sky.pieces.empty() ? 0 : sky.pieces.back().firstIndex + sky.pieces.back().indexCount;
        const int indexCount = static_cast<int>(mesh.indices.size()) - firstIndex;
        if (indexCount == 0) return;
        Vec3 sum(0);
        for (size_t i = firstVertex; i < mesh.vertices.size(); ++i) sum += glm::normalize(mesh.vertices[i].position);
        const Vec3 direction = Normalized(sum, kForward);
        float reach = 0;
        for (size_t i = firstVertex; i < mesh.vertices.size(); ++i) {
            reach = std::max(reach, glm::distance(glm::normalize(mesh.vertices[i].position), direction));
        }
        sky.pieces.push_back({firstIndex, indexCount, direction, reach});
        firstVertex = mesh.vertices.size();
    };
    AddStars(sky.mesh, environment, cut);
    if (environment.aurora.strength > 0) AddAurora(sky.mesh, environment.aurora, cut);
    if (environment.disc.radius > 0) AddDisc(sky.mesh, environment);
    cut();
    AddClouds(sky.mesh, environment, cut);
    return sky;
}

} // namespace ribbon::render
