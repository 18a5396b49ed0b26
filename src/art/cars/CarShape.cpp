/*
 * Reads a car's description field by field and works out which parts each transform level carries.
 */
#include "art/cars/CarShape.h"

namespace ribbon::art {

void HullShape::Describe(Fields& fields) {
    fields.Required("stations", stations)("sill", sill)("crown", crown)("round", round)("scallop", scallop);
    fields("bow", bow)("rake", rake)("lift", lift)("arches", arches)("archCoat", archCoat);
    // Equal z counts as out of order too, so z must fall at every station: 2, 0, -2 passes and 2,
    // 0, 0 does not.
    const auto outOfOrder = [](Vec3 a, Vec3 b) { return a.x <= b.x; };
    fields.Check(stations.size() >= 2 && std::ranges::adjacent_find(stations, outOfOrder) == stations.end(),
                 "needs two stations or more, from the nose to the tail");
}

void CabinShape::Describe(Fields& fields) {
    fields("style", style).Required("base", base).Required("roof", roof);
    fields("width", width)("height", height)("bow", bow)("glass", glass);
}

std::vector<std::string> CarShape::PartsAt(int level) const {
    std::vector<std::string> names = parts;
    // Kits add up, so level 2 applies both. Removing comes first, which lets a kit take a part out
    // and add it again at the end. The flare, by contrast, comes from the last kit alone.
    for (int i = 0; i < level; ++i) {
        for (const std::string& name : kits[i].remove) std::erase(names, name);
        names.insert(names.end(), kits[i].add.begin(), kits[i].add.end());
    }
    return names;
}

void CarShape::Describe(Fields& fields) {
    fields.Required("hull", hull)("cabin", cabin)("axles", axles)("glow", glow)("turret", turret);
    fields.Required("parts", parts).Required("kits", kits);
}

} // namespace ribbon::art
