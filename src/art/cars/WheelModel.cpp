#include "art/cars/WheelModel.h"

#include <fmt/format.h>

#include "art/cars/Panels.h"
#include "engine/data/Resources.h"

namespace ribbon::art {
namespace {

constexpr int kSegments = 28;
constexpr float kFace = kWheelWidth / 2;
constexpr float kTreadDepth = 0.011f; ///< metres
constexpr int kTreadBlocks = 36;      ///< in each of the two rows
constexpr float kTreadSkew = 5;       ///< degrees that a block leans across the tyre
constexpr float kDiscShare = 0.7f;    ///< of the rim's radius
/// Pixels across a wheel's bounds under which a block of its tread would span less than five: there its blocks,
/// three quarters of its triangles, are left out, and its rings are coarser. Dark, turning and half in its arch, a
/// tread of such small blocks does not show on a car in the race, while its triangles of a few pixels each cost more
/// to draw than all the rest of the wheel.
constexpr float kCoarseBelow = 80;
constexpr int kCoarseSegments = 20;
/// Pixels across its bounds, of which the tyre spans some two thirds, under which ten sides round stray from a circle
/// by half a pixel at most: so are drawn the wheels of the rivals ahead, of which a race shows a dozen or more.
constexpr float kCoarsestBelow = 30;
constexpr int kCoarsestSegments = 10;

/// Spokes spaced evenly round the hub.
struct Spokes {
    int count = 5;
    Vec2 width{0.06f}; ///< metres, at the hub and at the rim
    Vec2 angle{0};     ///< degrees round the axle, at the hub and at the rim
    Coat coat;

    void Describe(Fields& fields) { fields("count", count)("width", width)("angle", angle).Required("coat", coat); }
};

struct WheelDescription {
    float rimRadius = 0.25f; ///< metres
    float hubRadius = 0.05f;
    Coat lip;
    Coat hub;
    Coat dish{Finish::Trim, Color::Hex(0x0d0e13)};
    Coat band{Finish::Trim, Color::Hex(0x353843)}; ///< round the wall of the tyre
    bool brake = true;                             ///< a disc behind the spokes
    std::vector<Spokes> spokes;

    void Describe(Fields& fields) {
        fields("rimRadius", rimRadius)("hubRadius", hubRadius).Required("lip", lip)("hub", hub)("dish", dish);
        fields("band", band)("brake", brake).Required("spokes", spokes);
    }
};

Vec3 Polar(float x, float radius, float degrees) {
    return {x, radius * std::cos(glm::radians(degrees)), radius * std::sin(glm::radians(degrees))};
}

/// Turns a line of (x, radius) about the axle; each stretch of it has a coat.
void Turn(Panels& panels, const std::vector<Vec2>& line, const std::vector<Coat>& coats, int segments) {
    std::vector<Panels::Section> rings;
    for (const Vec2 point : line) {
        Panels::Section& ring = rings.emplace_back();
        for (int i = 0; i <= segments; ++i)
            ring.push_back(Polar(point.x, point.y, 360.f * float(i % segments) / float(segments)));
    }
    panels.Loft(rings, [&](int i, int) { return coats[i]; });
}

void AddSpoke(Panels& panels, const Spokes& spokes, float degrees, float rimRadius) {
    std::vector<Panels::Section> sections;
    for (const int end : {0, 1}) {
        const float angle = degrees + spokes.angle[end];
        const Vec3 middle =
            end == 0 ? Polar(kFace - 0.02f, 0.02f, angle) : Polar(kFace - 0.004f, rimRadius - 0.012f, angle);
        const Vec3 aside = Polar(0, spokes.width[end] / 2, angle + 90);
        const Vec3 sunk = kRight * 0.025f;
        sections.push_back(
            {middle - aside - sunk, middle - aside * 0.55f, middle + aside * 0.55f, middle + aside - sunk});
    }
    panels.Loft(sections, spokes.coat, 20);
}

/// Blocks across the running surface, in two rows that lean against each other so that the tread reads as an arrow
/// from behind. It is one surface whose rings rise and fall, which costs far fewer triangles than separate blocks.
void AddTread(Panels& panels, const Coat& rubber) {
    constexpr int kPoints = kTreadBlocks * 4;
    constexpr float kPitch = 360.f / kTreadBlocks; ///< degrees
    const float top = kWheelRadius;
    const float foot = kWheelRadius - kTreadDepth;
    const auto wave = [&](float x, float shift, bool isFlat) {
        Panels::Section ring;
        // A block rises, runs along its top and falls within the first 72 % of its pitch; the rest is groove.
        constexpr std::array kShape{0.f, 0.04f, 0.68f, 0.72f}; ///< of the pitch
        for (int i = 0; i <= kPoints; ++i) {
            const int block = (i % kPoints) / 4;
            const int corner = i % 4;
            const float degrees = (float(block) + kShape[corner]) * kPitch + shift;
            ring.push_back(Polar(x, isFlat || corner == 0 || corner == 3 ? foot : top, degrees));
        }
        return ring;
    };
    const float edge = kFace - 0.045f;
    panels.Loft({wave(edge, 0, true), wave(edge, 0, false), wave(0, kTreadSkew, false), wave(-edge, 0, false),
                 wave(-edge, 0, true)},
                rubber, 30);
}

/// A disc in the dark behind the spokes: its bright face round a darker hat.
void AddBrake(Panels& panels, float rimRadius, int segments) {
    const Coat disc{Finish::Metal, Color::Hex(0x9aa1ae)};
    const Coat hat{Finish::Trim, Color::Hex(0x4a4e5a)};
    const float radius = rimRadius * kDiscShare;
    const float face = kFace - 0.052f;
    Turn(panels, {{face + 0.006f, 0.04f}, {face, radius * 0.5f}, {face, radius}, {face - 0.03f, radius}},
         {hat, disc, hat}, segments);
}

/// With its tread blocks, or without for a wheel seen from afar, round in `segments` sides.
Mesh BuildWheel(const WheelDescription& wheel, int segments) {
    const bool fine = segments == kSegments;
    const Coat rubber{Finish::Trim, Color::Hex(0x262830)};
    const float rim = wheel.rimRadius;
    const float wall = Lerp(rim, kWheelRadius, 0.4f);
    Panels panels;
    Turn(panels,
         {{kFace - 0.06f, 0},
          {kFace - 0.06f, rim - 0.035f},
          {kFace + 0.004f, rim - 0.02f},
          {kFace, rim},
          {kFace, wall},
          {kFace - 0.045f, kWheelRadius - kTreadDepth},
          {0.02f - kFace, kWheelRadius - kTreadDepth},
          {-kFace, 0}},
         {wheel.dish, wheel.lip, wheel.lip, wheel.band, rubber, rubber, rubber}, segments);
    Turn(panels, {{kFace + 0.004f, 0}, {kFace, wheel.hubRadius * 0.7f}, {kFace - 0.025f, wheel.hubRadius * 1.3f}},
         {wheel.hub, wheel.lip}, segments / 2);
    for (const Spokes& spokes : wheel.spokes) {
        for (int i = 0; i < spokes.count; ++i) AddSpoke(panels, spokes, 360.f * float(i) / float(spokes.count), rim);
    }
    if (fine) AddTread(panels, rubber);
    if (wheel.brake) AddBrake(panels, rim, segments * 3 / 4);
    return panels.Weld({Finish::Trim, Finish::Metal, Finish::Lamp});
}

} // namespace

Surface LoadWheel(const std::string& path) {
    const auto material = [] { return Material{.shading = Shading::Glossy, .reflectivity = 0.15f, .metallic = 1}; };
    const auto build = [&](int segments) {
        return Content().Cached<Mesh>(fmt::format("{} {}", path, segments), [&] {
            return BuildWheel(Content().Read(path).As<WheelDescription>(), segments);
        });
    };
    return {.mesh = build(kSegments),
            .material = Content().Cached<Material>("car wheel", material),
            .coarse = build(kCoarseSegments),
            .coarseBelow = kCoarseBelow,
            .coarsest = build(kCoarsestSegments),
            .coarsestBelow = kCoarsestBelow};
}

} // namespace ribbon::art
