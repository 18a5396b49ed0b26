/*
 * Fills the three rarity lists of the car tab and turns a choice of car into garage state. The
 * cells are made once and kept in a map by car id, through which the other methods reach them.
 * Selecting puts the car on the turntable, but makes it the player's chosen car only if it is
 * owned. Buying unlocks, selects and redraws, then saves both databases.
 */
#include "game/home/garage/CarCollectionUI.h"

#include "game/data/CarDataBaseManager.h"
#include "game/data/CarSkinDatabaseManager.h"
#include "game/home/garage/GaraUIManager.h"

namespace ribbon {
namespace {

CarDataBaseManager& Cars() {
    return CarDataBaseManager::Instance();
}

} // namespace

void CarCollectionUI::Open(bool isAnim, int index) {
    GaragePanel::Open(isAnim);
    Init(index);
}

void CarCollectionUI::Prefill() {
    if (dicItem.empty()) {
        for (const auto& [id, car] : Cars().Items()) {
            // Rarity 1 is common and 2 is rare; any other value lands in epic.
            List<ItemUICarGara>& group = car.Rarity() == 1 ? parCommon : car.Rarity() == 2 ? parRare : parEpic;
            // The map holds plain pointers, so a cell must stay where its list made it.
            dicItem[id] = &group.Add();
        }
    }
    for (const auto& [id, cell] : dicItem) cell->Init(id);
}

void CarCollectionUI::Init() {
    if (IsBuilt()) return RepairAll();
    Prefill();
    filled = true;
}

void CarCollectionUI::Init(int index) {
    Init();
    ItemUICarGara& cell = Item(index);
    // The parent is the rarity list the cell was added to, and Reveal takes the cell's place
    // there, not the car id.
    static_cast<List<ItemUICarGara>&>(*cell.Parent()).Reveal(cell.Index());
    SelectItem(index);
}

void CarCollectionUI::RepairAll() {
    for (const auto& [id, cell] : dicItem) cell->Repair();
}

void CarCollectionUI::RepairItem(int index) {
    if (dicItem.contains(index)) dicItem.at(index)->Repair();
}

ItemUICarGara& CarCollectionUI::Item(int id) {
    if (!IsBuilt()) Init();
    // The key is the id of the car the database returns; at throws if that id has no cell.
    return *dicItem.at(Cars().Get(id).id);
}

void CarCollectionUI::SelectItem(int index) {
    GaraUIManager& garage = GaraUIManager::Instance();
    CarDataBaseManager& cars = Cars();
    garage.carClick = index;
    // Choosing the car already on the turntable skips the redraw, but the cells, level text and
    // reset button below are still refreshed.
    if (index != garage.indexCar) {
        const bool owned = cars.IsOwned(index);
        if (owned) {
            // The old cell is found through indexSelectCar, so it is cleared before the index
            // moves on.
            Item(cars.data.indexSelectCar).SetActiveSelect(false);
            cars.data.indexSelectCar = index;
            Item(index).SetActiveSelect(true);
        }
        garage.indexCar = index;
        garage.indexLevel = cars.StateOf(index).level;
        // A car not owned shows off its own paint; one of the player's wears what they chose.
        garage.indexSkin =
            owned ? CarSkinDatabaseManager::Instance().data.indexSelectSkin : cars.Get(index).idSkinBasic;
        garage.SetActiveButtonUpgrade(owned);
        if (owned) garage.ShowNotiUpgrade(index);
        garage.RenderCar(garage.indexCar, garage.indexWheel, garage.indexLevel, garage.indexSkin, garage.indexNeon);
        garage.ShowMetricCar(garage.indexCar);
    }
    for (const auto& [id, cell] : dicItem) {
        // The chosen car is not spared: if it is not owned, its cell gets UnClick too.
        if (!cars.IsOwned(id)) cell->UnClick();
    }
    garage.ChangeTextLevelBTN(garage.indexLevel);
    garage.CheckResetButton();
}

void CarCollectionUI::SetSelectItem(int index) {
    Item(index).SetActiveSelect(true);
}

void CarCollectionUI::BuyCar(int id) {
    GaraUIManager& garage = GaraUIManager::Instance();
    CarDataBaseManager& cars = Cars();
    CarSkinDatabaseManager& skins = CarSkinDatabaseManager::Instance();
    cars.StateOf(id).isUnlock = true;
    Item(cars.data.indexSelectCar).UnSelect();
    cars.data.indexSelectCar = id;
    Item(id).Unlock();

    garage.indexCar = id;
    garage.indexLevel = cars.StateOf(id).level;
    garage.ShowNotiUpgrade(id);
    garage.SetActiveButtonUpgrade(true);
    // The car comes with its own paint, whatever paint happened to be previewed on it.
    skins.StateOf(cars.Get(id).idSkinBasic).isUnlock = true;
    garage.indexSkin = skins.data.indexSelectSkin;
    garage.RenderCar(garage.indexCar, garage.indexWheel, garage.indexLevel, garage.indexSkin, garage.indexNeon);
    garage.ShowMetricCar(id);

    // Saving waits until the unlock, the selection and the paint are all set, so the whole
    // purchase is written together.
    cars.SaveData();
    skins.SaveData();
    garage.CheckResetButton();
}

} // namespace ribbon
