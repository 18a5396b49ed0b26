#pragma once

#include "game/core/SingletonAbstract.h"
#include "game/data/Catalogue.h"
#include "game/data/CatalogueItem.h"

namespace ribbon {

struct DataWheelObject : CatalogueItem {
    std::string obj;     ///< resource path of one wheel
    float countStar = 1; ///< rarity, 1 to 3

    std::string Picture() const { return "picture:wheel/" + std::to_string(id); }

    void Describe(Fields& fields) {
        CatalogueItem::Describe(fields);
        fields.Required("obj", obj)("countStar", countStar);
    }
};

using WheelBaseChil = Ownership;

struct WheelBase {
    int indexSelectWheel = 0;
    std::map<int, WheelBaseChil> data;

    int& Selected() { return indexSelectWheel; }
    void Describe(Fields& fields) { fields("IndexSelectWheel", indexSelectWheel)("Data", data); }
};

/// The wheel sets. Whichever car is selected runs on the selected one.
class DataWheelManager : public SingletonAbstract<DataWheelManager, Catalogue<DataWheelObject, WheelBase>> {
public:
    explicit DataWheelManager(Node& node)
        : SingletonAbstract(
              node,
              {.folder = "Data/Wheel", .firstFile = 1, .key = "data_wheel", .fallbackId = 0, .hasStarter = true}) {}

    const std::string& GetCarWhel(int index) const { return Get(index).obj; }
    /// Owns and selects it. The caller saves.
    void BuyWheel(int id) { Buy(id); }
    void AddFullWheel() { UnlockAll(); }
};

} // namespace ribbon
