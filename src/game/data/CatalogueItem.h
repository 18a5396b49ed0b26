#pragma once

#include "game/data/Price.h"

namespace ribbon {

/// What every car, skin, wheel set and neon has.
struct CatalogueItem {
    int id = 0;
    std::string nameObj;
    Price prices;
    int levelUnlock = 0; ///< the opened stage from which the garage offers it

    void Describe(Fields& fields) {
        fields.Required("id", id).Required("nameObj", nameObj).Required("prices", prices)("levelUnlock", levelUnlock);
    }
};

} // namespace ribbon
