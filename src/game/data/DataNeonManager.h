#pragma once

#include "game/core/SingletonAbstract.h"
#include "game/data/Catalogue.h"
#include "game/data/CatalogueItem.h"

namespace ribbon {

struct NeonDataObject : CatalogueItem {
    std::string obj; ///< resource path of the glow

    std::string Picture() const { return "picture:neon/" + std::to_string(id); }

    void Describe(Fields& fields) {
        CatalogueItem::Describe(fields);
        fields.Required("obj", obj);
    }
};

using CarNeonChil = Ownership;

struct CarNeon {
    int indexSelectCarNeon = 0; ///< 0 for no neon
    std::map<int, CarNeonChil> data;

    int& Selected() { return indexSelectCarNeon; }
    void Describe(Fields& fields) { fields("IndexSelectCarNeon", indexSelectCarNeon)("Data", data); }
};

/// The underglows. Their ids begin at 1, and a new player has none.
class DataNeonManager : public SingletonAbstract<DataNeonManager, Catalogue<NeonDataObject, CarNeon>> {
public:
    explicit DataNeonManager(Node& node)
        : SingletonAbstract(
              node,
              {.folder = "Data/CarNeon", .firstFile = 0, .key = "data_neon", .fallbackId = 1, .hasStarter = false}) {}

    const std::string& GetCarNeon(int index) const { return Get(index).obj; }
    /// Owns and selects it. The caller saves.
    void BuyNeon(int id) { Buy(id); }
    void AddFullNeon() { UnlockAll(); }
};

} // namespace ribbon
