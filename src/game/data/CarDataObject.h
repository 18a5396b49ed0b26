#pragma once

#include "game/data/Catalogue.h"
#include "game/data/CatalogueItem.h"

namespace ribbon {

/// A car's three stat lines, which index every array of three below.
namespace StatLine {
inline constexpr int Handling = 0;
inline constexpr int Speed = 1; ///< the top speed in km/h
inline constexpr int Acceleration = 2;
inline constexpr int Count = 3;
} // namespace StatLine

/// A car has three bodies, for the transform levels 0 to this.
inline constexpr int kTopTransformLevel = 2;

/// What the player has of one car and has done to it.
struct CarBaseChil : Ownership {
    std::vector<int> indexSkinUnlock{0}; ///< only carried along
    int indexStar = 1;                   ///< one more with every transform
    std::array<int, StatLine::Count> valueLevelUpgrade{};
    int level = 0; ///< the transform level
    std::array<int, StatLine::Count> valuelevelSpecial{};

    void Describe(Fields& fields);
};

struct CarDataBase {
    std::string obj;     ///< resource path of the shapes of its three bodies
    float countStar = 1; ///< rarity: 1 common, 2 rare, 3 epic

    void Describe(Fields& fields) { fields.Required("obj", obj)("countStar", countStar); }
};

/// One car of the catalogue.
struct CarDataObject : CatalogueItem {
    int idSkinBasic = 0; ///< the skin that comes with it
    CarDataBase cdb;
    int levelUpgrade = 0;        ///< the highest level of a stat line
    int levelUpgradeSpecial = 0; ///< the highest level of a special line
    std::array<float, StatLine::Count> metricDefault{};
    std::array<float, StatLine::Count> metricAdd{};      ///< for each level of the line
    float priceSpecial = 0;                              ///< cash for one special upgrade
    std::array<int, StatLine::Count> countCardSpecial{}; ///< and cards

    int Rarity() const { return static_cast<int>(cdb.countStar); }
    float Stat(int line, const CarBaseChil& state) const;
    /// With every upgrade bought.
    float TopStat(int line) const;

    /// A picture source: the car in its own paint, or in another.
    std::string Picture(int level = 0) const { return Picture(level, idSkinBasic); }
    std::string Picture(int level, int skin, int wheel = 0) const;

    void Describe(Fields& fields);
};

} // namespace ribbon
