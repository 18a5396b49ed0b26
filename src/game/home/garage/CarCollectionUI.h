#pragma once

#include "game/home/garage/GaragePanel.h"
#include "game/home/garage/ItemUICarGara.h"

namespace ribbon {

/// The car tab: every car of the catalogue, grouped by rarity. A tap previews a car on the turntable and selects it
/// when it is owned; a purchase opens the reveal.
class CarCollectionUI : public GaragePanel {
public:
    using GaragePanel::GaragePanel;

    void Open(bool isAnim, int index);
    /// Makes the cells and fills them in as they would be now, ahead of the first `Init`, which fills them in again
    /// as of then: the view can make their items before, and that opening changes only what has changed since.
    void Prefill();
    /// Builds the cells the first time, and refreshes them after that.
    void Init();
    void Init(int index);
    void RepairAll();
    void RepairItem(int index);
    void SelectItem(int index);
    void SetSelectItem(int index);
    /// Owns and selects a car: the grant of a purchase, which saves.
    void BuyCar(int id);

    /// The cell of a car, built if the list has not been yet.
    ItemUICarGara& Item(int id);
    bool IsBuilt() const { return filled; }

private:
    std::map<int, ItemUICarGara*> dicItem;
    bool filled = false; ///< by the first `Init`, after which they are refreshed
    List<ItemUICarGara> parCommon{*this, "parCommon"};
    List<ItemUICarGara> parRare{*this, "parRare"};
    List<ItemUICarGara> parEpic{*this, "parEpic"};
};

} // namespace ribbon
