/*
 * Derives the whole lower body from a few stations and two axles. Station interpolates width and
 * belt, Outline builds a cross-section from them, CutOutline opens it for the wheels and Place
 * bends it into space; BuildSkin and BuildUnderside loft the results. Both take the same cuts
 * through the same Place, so their edges meet. Nothing is cached: each query works from the shape
 * and axles, which are held by reference and must outlive the hull.
 */
#include "art/cars/Hull.h"

namespace ribbon::art {
namespace {

constexpr int kFlankRows = 4;      ///< the rows of an outline that lie below the shoulder
constexpr float kArchGap = 0.055f; ///< metres between a tyre and its arch
constexpr float kLipWidth = 0.075f;
constexpr float kEndBevel = 0.06f;
constexpr float kCreaseAngle = 42;

/// The larger of two values, with the kink between them rounded off over `width`.
float SoftMax(float a, float b, float width) {
    // The rounding is greatest where the values are equal, adding a quarter of the width: 1 and 1
    // over 0.16 give 1.04. Values at least `width` apart add nothing.
    const float overlap = std::max(width - std::abs(a - b), 0.f) / width;
    return std::max(a, b) + overlap * overlap * width / 4;
}

} // namespace

// Stations hold place, half width and belt, and must number at least two and run from nose to tail
// with falling places. The curve between two of them is a cubic whose tangents follow the chord
// across the neighbours, so it passes through each station without a kink.
Vec2 Hull::Station(float z) const {
    const std::vector<Vec3>& stations = shape.stations;
    const int last = int(stations.size()) - 1;
    int i = 0;
    while (i + 1 < last && z < stations[i + 1].x) ++i;

    const float span = stations[i + 1].x - stations[i].x;
    const auto tangent = [&](int k) {
        const Vec3 chord = stations[std::min(k + 1, last)] - stations[std::max(k - 1, 0)];
        // Scaled so that the control points sit at thirds of the span. The place then grows evenly
        // with t, which is why t can be read straight off z.
        return chord * (span / chord.x / 3);
    };
    const float t = InverseLerp(stations[i].x, stations[i + 1].x, z);
    const float s = 1 - t;
    const Vec3 point = s * s * s * stations[i] + 3 * s * s * t * (stations[i] + tangent(i)) +
                       3 * s * t * t * (stations[i + 1] - tangent(i + 1)) + t * t * t * stations[i + 1];
    return {point.y, point.z};
}

float Hull::Sill(float z) const {
    return shape.sill + shape.lift[0] * InverseLerp(axles.z[0] + ArchRadius(0), Nose(), z) +
           shape.lift[1] * InverseLerp(axles.z[1] - ArchRadius(1), Tail(), z);
}

// Walks outward from the centre line and stops at the first segment that reaches x. It goes no
// farther than the one between rows 4 and 5, so the flank is never taken for the upper surface.
float Hull::Top(float x, float z) const {
    const std::vector<Vec2> outline = Outline(z);
    size_t i = outline.size() - 1;
    while (i > kFlankRows + 1 && outline[i - 1].x < x) --i;
    return Lerp(outline[i].y, outline[i - 1].y, InverseLerp(outline[i].x, outline[i - 1].x, x));
}

float Hull::ArchRadius(int axle) const {
    return axles.radius[axle] + kArchGap;
}

float Hull::ArchHeight(float z) const {
    for (int axle = 0; shape.arches && axle < 2; ++axle) {
        const float radius = ArchRadius(axle) + kLipWidth / 2;
        const float reach = std::abs(z - axles.z[axle]);
        // The wheel's centre lies one tyre radius above the ground. With a tyre of 0.33 the cut
        // radius is 0.4225, and the arch tops out at 0.7525. The millimetre of slack makes a
        // section taken exactly at the arch's edge count as uncut despite rounding.
        if (reach < radius - 0.001f) return axles.radius[axle] + std::sqrt(radius * radius - reach * reach);
    }
    return 0;
}

std::vector<float> Hull::Cuts() const {
    std::vector<float> cuts{Nose() - kEndBevel, Tail() + kEndBevel};
    for (int axle = 0; shape.arches && axle < 2; ++axle) {
        for (const float share : {-1.f, -0.9f, -0.52f, 0.f, 0.52f, 0.9f, 1.f}) {
            cuts.push_back(axles.z[axle] + share * (ArchRadius(axle) + kLipWidth / 2));
        }
    }
    // The gaps below are measured between neighbours, and the loft needs its sections in order
    // from nose to tail.
    std::ranges::sort(cuts, std::greater());
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        const float gap = cuts[i] - cuts[i + 1];
        // Splits a long gap evenly, one cut per pass: a gap of 1 m takes a step of 0.25, and the
        // remaining 0.75 is then divided by three, and so on.
        if (gap > 0.3f) cuts.insert(cuts.begin() + int(i) + 1, cuts[i] - gap / std::ceil(gap / 0.29f));
    }
    return cuts;
}

std::vector<Vec2> Hull::Outline(float z) const {
    const float width = HalfWidth(z);
    const float belt = Belt(z);
    const float sill = Sill(z);
    float shoulder = belt;
    float hollow = shape.scallop;
    for (int axle = 0; shape.arches && axle < 2; ++axle) {
        const float reach = std::abs(z - axles.z[axle]);
        // Peaks 0.115 above the arch opening, right over the axle, and falls off with the square
        // of the distance: 0.83 at the axle of a 0.33 tyre, 0.41 a metre away.
        const float swell = axles.radius[axle] + ArchRadius(axle) + 0.115f - 0.42f * reach * reach;
        shoulder = SoftMax(shoulder, swell, 0.16f);
        hollow *= glm::smoothstep(0.45f, 0.95f, reach);
    }
    const float height = shoulder - sill;
    // Capped by the section's own height and width, so that a low or narrow one does not fold over
    // itself.
    const float corner = std::min(Lerp(0.05f, 0.17f, shape.round), std::min(height, width) * 0.3f);
    const float edge = width - corner * 1.5f - 0.04f;
    const float centre = belt + shape.crown;
    // Every section has these ten rows in this order, as lofting requires. The last has x exactly
    // 0, which marks it as the centre line.
    return {{width - 0.05f, sill},
            {width - 0.005f, sill + height * 0.13f},
            {width - 0.01f - hollow, sill + height * 0.36f},
            {width, shoulder - corner - height * 0.14f},
            {width - 0.02f, shoulder - corner * 0.75f},
            {width - 0.02f - corner * 0.55f, shoulder - corner * 0.18f},
            {edge, shoulder + 0.005f},
            {edge * 0.7f, Lerp(shoulder, centre, 0.62f)},
            {edge * 0.4f, Lerp(shoulder, centre, 0.95f)},
            {0, centre}};
}

// Rows below the arch are all moved to the point where the flank crosses it, not removed, so the
// row count stays the same. The panels between them have no area and Loft leaves them out. With
// rows at 0.45 and 0.7 and an arch at 0.6, that point lies 0.6 of the way up.
std::vector<Vec2> Hull::CutOutline(float z) const {
    std::vector<Vec2> outline = Outline(z);
    const float arch = ArchHeight(z);
    int kept = 0;
    while (kept <= kFlankRows && outline[kept].y < arch) ++kept;
    if (kept > 0) {
        const Vec2 below = outline[kept - 1];
        std::fill_n(outline.begin(), kept, Lerp(below, outline[kept], InverseLerp(below.y, outline[kept].y, arch)));
    }
    return outline;
}

Panels::Section Hull::Place(const std::vector<Vec2>& outline, float z) const {
    const int end = z > 0 ? 0 : 1;
    const float tip = end == 0 ? Nose() : Tail();
    const float inward = end == 0 ? -1 : 1;
    // The bend dies away before the arch, which must stay round its wheel.
    const float archEdge = axles.z[end] - inward * (shape.arches ? ArchRadius(end) : -0.5f);
    const float weight = std::pow(InverseLerp(archEdge, tip, z), 1.15f);
    const float room = std::abs(tip - archEdge) * 0.85f;
    Panels::Section section;
    for (const Vec2 point : outline) {
        const float across = point.x / HalfWidth(tip);
        // A positive rake holds the sill in place and draws back what is above it; a negative one
        // holds the belt and draws back what is below.
        const float rise = point.y - (shape.rake[end] > 0 ? Sill(tip) : Belt(tip));
        // The cap keeps a strong bend from pushing the tip back past the arch's edge.
        const float bend = std::min(shape.bow[end] * across * across + shape.rake[end] * rise, room);
        section.emplace_back(point, z + inward * weight * bend);
    }
    return section;
}

Panels Hull::BuildSkin() const {
    const auto endSection = [&](float tip, float inset) {
        std::vector<Vec2> outline = Outline(tip);
        const float middle = (Sill(tip) + Belt(tip)) / 2;
        // Lowers the belt at the tip by 0.045: with a sill of 0.2 and a belt of 0.8 the squash is
        // 0.85 and the belt comes down to 0.755. Together with the first cut inward this forms the
        // bevel.
        const float squash = 1 - 0.045f / (middle - Sill(tip));
        // The face closes toward the centre line, so that its rows stay level and its reflections calm.
        for (Vec2& point : outline) point = {point.x * inset, point.y > middle ? middle + (point.y - middle) * squash : point.y};
        for (Vec2& point : outline) point.y = inset < 0.9f ? std::min(point.y, outline.back().y) : point.y;
        return Place(outline, tip);
    };
    constexpr std::array kInsets{0.f, 0.35f, 0.68f, 0.93f};
    std::vector<Panels::Section> sections;
    for (const float inset : kInsets) sections.push_back(endSection(Nose(), inset));
    for (const float z : Cuts()) sections.push_back(Place(CutOutline(z), z));
    for (size_t i = kInsets.size(); i-- > 0;) sections.push_back(endSection(Tail(), kInsets[i]));

    const int faceRows = int(kInsets.size()) - 1;
    const auto coatAt = [&](int i, int j) {
        // Here i counts the strips between sections, one fewer than the sections: of 30, strips 0
        // to 2 and 26 to 28 make up the end faces.
        const bool onEnd = i < faceRows || i >= std::ssize(sections) - 1 - faceRows;
        return Coat::Of(Finish::Paint, onEnd || j > kFlankRows ? SkinArea::Top : SkinArea::Side);
    };
    Panels panels;
    panels.Loft(sections, coatAt, kCreaseAngle);
    return panels;
}

Panels Hull::BuildUnderside(float flare) const {
    std::vector<Panels::Section> floor;
    std::vector<Panels::Section> wells;
    for (const float z : Cuts()) {
        const Vec2 edge = CutOutline(z).front();
        const float wall = HalfWidth(z) * 0.56f;
        // The well's ceiling stays 4 cm under the upper surface, so that it cannot show through.
        wells.push_back(Place({{wall, Sill(z)}, {wall * 1.2f, std::min(edge.y, Top(wall * 1.2f, z) - 0.04f)}, edge}, z));
        // Sections inside an arch are left out, so a single floor panel spans the opening between
        // the wells.
        if (ArchHeight(z) == 0) floor.push_back(Place({{0, Sill(z)}, {wall, Sill(z)}}, z));
    }
    const Coat shade{Finish::Trim, Color::Hex(0x0a0b10)};
    Panels panels;
    panels.Loft(floor, shade);
    panels.Loft(wells, shade, 180);
    for (int axle = 0; shape.arches && axle < 2; ++axle) AddArchLip(panels, axle, flare);
    return panels;
}

void Hull::AddArchLip(Panels& panels, int axle, float flare) const {
    constexpr int kSteps = 10;
    const float radius = ArchRadius(axle);
    // The angle at which the lip is 4 cm above the sill, negative when that is below the hub. With
    // a sill of 0.2 and a tyre of 0.33 it is about -13.5 degrees, and the lip runs over the top to
    // 193.5. The quotient must stay within -1 and 1.
    const float dip = std::asin((shape.sill + 0.04f - axles.radius[axle]) / radius);
    std::vector<Panels::Section> sections;
    for (int step = 0; step <= kSteps; ++step) {
        const float angle = Lerp(dip, kPi - dip, float(step) / kSteps);
        const Vec3 outward(0, std::sin(angle), std::cos(angle));
        const Vec3 hub(0, axles.radius[axle], axles.z[axle]);
        const float flank = HalfWidth(hub.z + outward.z * radius);
        const auto point = [&](float x, float r) { return hub + outward * r + kRight * (flank + x); };
        sections.push_back({point(-0.09f, radius), point(0.025f + flare, radius), point(0.025f + flare, radius + 0.06f),
                            point(-0.1f, radius + kLipWidth + 0.02f + flare * 0.4f)});
    }
    // Strip 0 is the inner face toward the wheel and stays in the dark default trim.
    panels.Loft(sections, [&](int, int j) { return j == 0 ? Coat{} : shape.archCoat; });
}

} // namespace ribbon::art
