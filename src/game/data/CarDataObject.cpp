/*
 * Works out a car's stats from its authored numbers and the player's upgrades, names its pictures,
 * and maps both records to their stored fields.
 */
#include "game/data/CarDataObject.h"

#include <fmt/format.h>

namespace ribbon {

void CarBaseChil::Describe(Fields& fields) {
    Ownership::Describe(fields);
    fields("IndexSkinUnlock", indexSkinUnlock)("IndexStar", indexStar)("ValueLevelUpgrade", valueLevelUpgrade);
    fields("Level", level)("ValuelevelSpecial", valuelevelSpecial);
}

// A special level adds one whole unit: a default of 180, 2.5 per level at level 4 and special
// level 3 give 180 + 10 + 3 = 193.
float CarDataObject::Stat(int line, const CarBaseChil& state) const {
    return metricDefault.at(line) + metricAdd[line] * static_cast<float>(state.valueLevelUpgrade[line]) +
           static_cast<float>(state.valuelevelSpecial[line]);
}

float CarDataObject::TopStat(int line) const {
    CarBaseChil state;
    // Fills a throwaway state and reuses Stat, so both follow one formula. The extra special
    // levels that transforms give are not counted.
    state.valueLevelUpgrade.fill(levelUpgrade);
    state.valuelevelSpecial.fill(levelUpgradeSpecial);
    return Stat(line, state);
}

std::string CarDataObject::Picture(int level, int skin, int wheel) const {
    return fmt::format("picture:car/{}/{}/{}/{}", id, level, skin, wheel);
}

void CarDataObject::Describe(Fields& fields) {
    CatalogueItem::Describe(fields);
    fields.Required("idSkinBasic", idSkinBasic).Required("cdb", cdb);
    fields.Required("levelUpgrade", levelUpgrade).Required("levelUpgradeSpecial", levelUpgradeSpecial);
    fields.Required("metricDefault", metricDefault).Required("metricAdd", metricAdd);
    fields.Required("priceSpecial", priceSpecial).Required("countCardSpecial", countCardSpecial);
}

} // namespace ribbon
