/*
 * Draws the turntable car from the garage's index fields and refreshes the stats, level text and
 * reset button around it. The fields hold the look being previewed, which can differ from the one
 * chosen in the databases. InitDataCar loads them from there, and resetting or cancelling a
 * suggestion reads the databases again to return to the chosen car.
 */
#include <fmt/format.h>

#include "game/core/AudioManager.h"
#include "game/data/CarDataBaseManager.h"
#include "game/home/garage/GaraController.h"
#include "game/home/garage/GaraUIManager.h"
#include "game/home/garage/GarageRoom.h"
#include "game/ui/UIManager.h"

// The turntable and the stats panel of the garage.
namespace ribbon {

void GaraUIManager::InitDataCar() {
    const CarDataBaseManager& cars = CarDataBaseManager::Instance();
    // The Last fields keep the look as it was loaded; the current ones start equal to them and can
    // then change with each preview.
    indexCarLast = cars.data.indexSelectCar;
    indexSkinLast = CarSkinDatabaseManager::Instance().data.indexSelectSkin;
    indexLevelLast = cars.StateOf(indexCarLast).level;
    indexNeonLast = DataNeonManager::Instance().data.indexSelectCarNeon;
    indexWheelLast = DataWheelManager::Instance().data.indexSelectWheel;
    indexCar = indexCarLast;
    indexSkin = indexSkinLast;
    indexLevel = indexLevelLast;
    indexNeon = indexNeonLast;
    indexWheel = indexWheelLast;
    // Goes straight to the room's car, not through RenderCar, so this first drawing plays no hop.
    room->car.RenderCar(indexCar, indexWheel, indexLevel, indexSkin, indexNeon);
}

void GaraUIManager::RenderCar(int id, int idWheel, int level, int skin, int neon) {
    room->car.RenderCar(id, idWheel, level, skin, neon);
    garaController->PlayAnimCarAppear();
}

void GaraUIManager::ShowMetricCar(int id) {
    carInfo.Init(id);
}

void GaraUIManager::ShowMetricCar(int id, int index) {
    carInfo.ShowLine(id, index);
}

void GaraUIManager::CheckUpgradeLevelButton(bool value) {
    objUpgradeLevel.SetActive(value);
}

void GaraUIManager::ChangeTextLevelBTN(int index) {
    // Levels count from 0 in the data and from 1 on the button: index 0 reads LEVEL 1.
    txtLevelButton.SetText(fmt::format("LEVEL {}", index + 1));
}

void GaraUIManager::CheckResetButton() {
    // Compares only the car, so previewing another level of the chosen car leaves the button
    // hidden.
    btnReset.SetActive(indexCar != CarDataBaseManager::Instance().data.indexSelectCar);
}

void GaraUIManager::ChangeLevelUpgradeCar() {
    // Wraps round past the top: from kTopTransformLevel the next level is 0. Only the preview
    // changes, not the level stored for the car.
    indexLevel = indexLevel + 1 >= kTopTransformLevel + 1 ? 0 : indexLevel + 1;
    ChangeTextLevelBTN(indexLevel);
    RenderCar(indexCar, indexWheel, indexLevel, indexSkin, indexNeon);
    CheckResetButton();
    AudioManager::Instance().Click();
}

void GaraUIManager::ResetButton() {
    btnReset.SetActive(false);
    const CarDataBaseManager& cars = CarDataBaseManager::Instance();
    indexCar = cars.data.indexSelectCar;
    indexSkin = CarSkinDatabaseManager::Instance().data.indexSelectSkin;
    indexWheel = DataWheelManager::Instance().data.indexSelectWheel;
    // Reads the level of the car set just above, so indexCar has to be restored first.
    indexLevel = cars.StateOf(indexCar).level;
    // Only the open tab's cell is clicked, and only after the fields are restored, because they
    // are used to find it.
    switch (currentGarageType) {
        case GarageTypeUI::Car: carCollection.Item(indexCar).ClickMe(); break;
        case GarageTypeUI::Skin: carSkinUI.Cell(indexSkin).ClickMe(); break;
        case GarageTypeUI::Neon: neonUI.Cell(indexNeon).ClickMe(); break;
        case GarageTypeUI::Wheel: carWheelUI.Cell(indexWheel).ClickMe(); break;
        default: break;
    }
    RenderCar(indexCar, indexWheel, indexLevel, indexSkin, indexNeon);
    ShowMetricCar(indexCar);
    // Needs no ownership test, since the car tab makes only owned cars the chosen one.
    SetActiveButtonUpgrade(true);
    ShowNotiUpgrade(indexCar);
    ChangeTextLevelBTN(indexLevel);
    AudioManager::Instance().Click();
}

void GaraUIManager::RestCamCar() {
    room->dragCam.ResetCam();
}

void GaraUIManager::OnClickCancelSuggestCar() {
    objLevelSuggestCar.SetActive(false);
    const CarDataBaseManager& cars = CarDataBaseManager::Instance();
    const int car = cars.data.indexSelectCar;
    // Takes the whole look from the databases and leaves the index fields as they are.
    RenderCar(car, DataWheelManager::Instance().data.indexSelectWheel, cars.StateOf(car).level,
              CarSkinDatabaseManager::Instance().data.indexSelectSkin,
              DataNeonManager::Instance().data.indexSelectCarNeon);
    UIManager::Instance().links.clearSuggestionMarks();
}

} // namespace ribbon
