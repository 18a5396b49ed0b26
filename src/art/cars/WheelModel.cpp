#include "art/cars/WheelModel.h"

#include "art/cars/Panels.h"
#include "engine/data/Resources.h"

namespace ribbon::art {
namespace {

constexpr int kSegments = 18;
constexpr float kFace = kWheelWidth / 2;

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
    std::vector<Spokes> spokes;

    void Describe(Fields& fields) {
        fields("rimRadius", rimRadius)("hubRadius", hubRadius).Required("lip", lip)("hub", hub)("dish", dish);
        fields("band", band).Required("spokes", spokes);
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
        for (int i = 0; i <= segments; ++i) ring.push_back(Polar(point.x, point.y, 360.f * float(i % segments) / float(segments)));
    }
    panels.Loft(rings, [&](int i, int) { return coats[i]; });
}

void AddSpoke(Panels& panels, const Spokes& spokes, float degrees, float rimRadius) {
    std::vector<Panels::Section> sections;
    for (const int end : {0, 1}) {
        const float angle = degrees + spokes.angle[end];
        const Vec3 middle = end == 0 ? Polar(kFace - 0.02f, 0.02f, angle) : Polar(kFace - 0.004f, rimRadius - 0.012f, angle);
        const Vec3 aside = Polar(0, spokes.width[end] / 2, angle + 90);
        const Vec3 sunk = kRight * 0.025f;
        sections.push_back({middle - aside - sunk, middle - aside * 0.55f, middle + aside * 0.55f, middle + aside - sunk});
    }
    panels.Loft(sections, spokes.coat, 20);
}

Mesh BuildWheel(const WheelDescription& wheel) {
    const Coat rubber{Finish::Trim, Color::Hex(0x262830)};
    const float rim = wheel.rimRadius;
    const float wall = Lerp(rim, kWheelRadius, 0.4f);
    Panels panels;
    Turn(panels,
         {{kFace - 0.06f, 0}, {kFace - 0.06f, rim - 0.035f}, {kFace + 0.004f, rim - 0.02f}, {kFace, rim}, {kFace, wall},
          {kFace - 0.045f, kWheelRadius}, {0.02f - kFace, kWheelRadius}, {-kFace, 0}},
         {wheel.dish, wheel.lip, wheel.lip, wheel.band, rubber, rubber, rubber}, kSegments);
    Turn(panels, {{kFace + 0.004f, 0}, {kFace, wheel.hubRadius * 0.7f}, {kFace - 0.025f, wheel.hubRadius * 1.3f}},
         {wheel.hub, wheel.lip}, kSegments / 2);
    for (const Spokes& spokes : wheel.spokes) {
        for (int i = 0; i < spokes.count; ++i) AddSpoke(panels, spokes, 360.f * float(i) / float(spokes.count), rim);
    }
    return panels.Weld({Finish::Trim, Finish::Metal, Finish::Lamp});
}

} // namespace

Surface LoadWheel(const std::string& path) {
    const auto material = [] { return Material{.shading = Shading::Glossy, .reflectivity = 0.15f, .metallic = 1}; };
    return {Content().Cached<Mesh>(path, [&] { return BuildWheel(Content().Read(path).As<WheelDescription>()); }),
            Content().Cached<Material>("car wheel", material)};
}

} // namespace ribbon::art
