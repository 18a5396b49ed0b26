/*
 * Shapes the right half of a cabin from a few measurements. An outline of the foot and one of the
 * roof are blended into four rising sections, and three shrinking rings then close the roof. Strip
 * j lies between points j and j + 1 of a section and band i between sections i and i + 1, and
 * these indices alone choose the coats. An open cabin branches off before the loft and keeps only
 * its windscreen.
 */
#include "art/cars/Cabin.h"

namespace ribbon::art {
namespace {

/// The strips of a cabin, going round from the middle of the rear window to the middle of the windscreen.
enum Strip { RearInner, RearOuter, RearPillar, Quarter, MidPillar, Door, FrontPillar, FrontOuter, FrontInner };
/// And its bands, going up.
enum Band { Seal, LowerGlass, UpperGlass, Gutter };

/// Seen from above, as (x, z): the edges between the strips.
std::vector<Vec2> Plan(const CabinShape& shape, Vec2 ends, float width) {
    const float front = ends[0];
    const float back = ends[1];
    const float length = front - back;
    // A short cabin limits its bow: at a length of 1 m, a bow of 0.4 becomes 0.3.
    const float bow = std::min(shape.bow, length * 0.3f);
    const float rearBow = bow * 0.55f;
    const float rearPillar = length * (shape.style == CabinStyle::Coupe ? 0.13f : 0.08f);
    const float middle = Lerp(back + rearBow + rearPillar, front - bow, shape.style == CabinStyle::Van ? 0.6f : 0.4f);
    // Ten edges bound the nine strips, so their order must match Strip. Both ends have x = 0,
    // where the half meets its mirror image.
    return {{0, back},
            {width * 0.45f, back + rearBow * 0.25f},
            {width * 0.82f, back + rearBow},
            {width * 0.97f, back + rearBow + rearPillar},
            {width, middle - 0.035f},
            {width, middle + 0.035f},
            {width * 0.97f, front - bow - 0.09f},
            {width * 0.89f, front - bow},
            {width * 0.5f, front - bow * 0.28f},
            {0, front}};
}

Coat CoatOf(const CabinShape& shape, int band, int strip) {
    const Coat paint = Coat::Of(Finish::Paint, SkinArea::Roof);
    if (shape.style == CabinStyle::Canopy) {
        if (band == Seal) return {};
        return strip <= RearPillar || strip == Quarter || strip == MidPillar ? paint : shape.glass;
    }
    // The order of these tests counts. Roof and outer pillars are settled before Seal, so the
    // pillars stay painted right down to the hull.
    if (band >= Gutter || strip == RearPillar || strip == FrontPillar) return paint;
    if (shape.style == CabinStyle::Van && (strip == Quarter || strip == MidPillar)) return paint;
    if (band == Seal || (strip == MidPillar && shape.style == CabinStyle::Saloon)) return {};
    return shape.glass;
}

/// Keeps the windscreen and its frame, and gives them an inside.
Panels BuildScreen(const CabinShape& shape, std::vector<Panels::Section> sections) {
    // Five sections leave the bands from Seal to Gutter. Dropping the first six points leaves
    // three strips, of which 0 is the pillar.
    sections.resize(Gutter + 2);
    for (Panels::Section& section : sections) section.erase(section.begin(), section.begin() + FrontPillar);
    const auto coatAt = [&](int band, int j) { return j == 0 || band == Seal || band == Gutter ? Coat{} : shape.glass; };
    Panels panels;
    panels.Loft(sections, coatAt);
    // Reversing the points turns the second loft to face inward. The pillar is then strip 2, hence
    // the 2 - j.
    for (Panels::Section& section : sections) std::ranges::reverse(section);
    panels.Loft(sections, [&](int band, int j) { return coatAt(band, 2 - j); });
    return panels;
}

} // namespace

Panels BuildCabin(const CabinShape& shape, const Hull& hull) {
    const std::vector<Vec2> base = Plan(shape, shape.base, shape.width[0]);
    const std::vector<Vec2> top = Plan(shape, shape.roof, shape.width[1]);
    const Vec2 summit(0, (shape.roof[0] + shape.roof[1]) / 2);
    const float dome = shape.style == CabinStyle::Canopy ? 0.12f : 0.07f;
    const float eaves = shape.height - dome;

    std::vector<Panels::Section> sections;
    for (const float rise : {0.f, 0.13f, 0.58f, 1.f}) {
        Panels::Section& section = sections.emplace_back();
        for (size_t j = 0; j < base.size(); ++j) {
            // Leaning in more as it climbs bellies the glass a little.
            const Vec2 place = Lerp(base[j], top[j], rise * (0.75f + 0.25f * rise));
            // The foot sinks 0.025 into the hull, so that no gap shows under it. At a rise of 1
            // every point reaches the eaves, however the hull slopes.
            section.emplace_back(place.x, Lerp(hull.Top(base[j].x, base[j].y) - 0.025f, eaves, rise), place.y);
        }
    }
    // Each ring holds a scale of the roof outline and a share of the dome. The last draws all
    // points together at the summit, exactly at shape.height.
    for (const Vec2 ring : {Vec2(0.9f, 0.55f), Vec2(0.55f, 0.9f), Vec2(0, 1)}) {
        Panels::Section& section = sections.emplace_back();
        for (const Vec2 edge : top) {
            const Vec2 place = Lerp(summit, edge, ring.x);
            section.emplace_back(place.x, eaves + dome * ring.y, place.y);
        }
    }
    if (shape.style == CabinStyle::Open) return BuildScreen(shape, std::move(sections));

    const auto coatAt = [&](int band, int strip) { return CoatOf(shape, band, strip); };
    Panels panels;
    panels.Loft(sections, coatAt, 55);
    return panels;
}

} // namespace ribbon::art
