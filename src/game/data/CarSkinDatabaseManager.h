#pragma once

#include "game/core/SingletonAbstract.h"
#include "game/data/Catalogue.h"
#include "game/data/CatalogueItem.h"

namespace ribbon {

struct CarSkinDataObject : CatalogueItem {
    std::string m;       ///< resource path of the paint
    float countStar = 1; ///< rarity, 1 to 3

    std::string Picture() const { return "picture:skin/" + std::to_string(id); }

    void Describe(Fields& fields) {
        CatalogueItem::Describe(fields);
        fields.Required("m", m)("countStar", countStar);
    }
};

using CarSkinBaseChil = Ownership;

struct CarSkinBase {
    int indexSelectSkin = 0;
    std::map<int, CarSkinBaseChil> data;

    int& Selected() { return indexSelectSkin; }
    void Describe(Fields& fields) { fields("IndexSelectSkin", indexSelectSkin)("Data", data); }
};

/// The paints. Whichever car is selected wears the selected one.
class CarSkinDatabaseManager
    : public SingletonAbstract<CarSkinDatabaseManager, Catalogue<CarSkinDataObject, CarSkinBase>> {
public:
    explicit CarSkinDatabaseManager(Node& node)
        : SingletonAbstract(
              node,
              {.folder = "Data/CarSkin", .firstFile = 0, .key = "data_skin", .fallbackId = 0, .hasStarter = true}) {}

    /// The paint's resource path; empty until the catalogue has been read.
    const std::string& GetMaterialSkin(int index) const;
    /// Owns and selects it. The caller saves.
    void BuySkin(int id) { Buy(id); }
    void AddFullSkin() { UnlockAll(); }
};

inline const std::string& CarSkinDatabaseManager::GetMaterialSkin(int index) const {
    static const std::string none;
    return Items().empty() ? none : Get(index).m;
}

} // namespace ribbon
