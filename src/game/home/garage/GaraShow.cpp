#include "game/data/CarDataBaseManager.h"
#include "game/home/garage/GaraController.h"
#include "game/home/garage/GaraUIManager.h"
#include "game/home/garage/GarageRoom.h"
#include "game/ui/UIManager.h"

// The garage's side of the transform show: everything waits while the car is rebuilt.
namespace ribbon {

void GaraUIManager::ActionMaxCar(Action onUpgradeDone) {
    UIManager& hub = UIManager::Instance();
    SetInteractable(false);
    hub.ShowMaskBlock();
    topGaraUI.ChangeAnim(TypeTopGarageUiChange::disappear);
    hub.HideUIInfoUser();
    // The whole screen is the show's: the panels step aside and the camera frames the car alone.
    Set("show", true);
    room->dragCam.SetView(DragCam::View::Show);
    const auto onChangeSkin = [this] {
        const int car = indexCar;
        RenderCar(car, DataWheelManager::Instance().data.indexSelectWheel,
                  CarDataBaseManager::Instance().StateOf(car).level,
                  CarSkinDatabaseManager::Instance().data.indexSelectSkin,
                  DataNeonManager::Instance().data.indexSelectCarNeon);
    };
    garaController->RunAminMoveUpdate(onChangeSkin, [this, onUpgradeDone = std::move(onUpgradeDone)] {
        UIManager& shown = UIManager::Instance();
        SetInteractable(true);
        shown.HideMaskBlock();
        topGaraUI.ChangeAnim(TypeTopGarageUiChange::appearUpgradeCarDone);
        Set("show", false);
        ShowCameraView(2);
        shown.ShowUIInfoUser();
        RestCamCar();
        if (onUpgradeDone) onUpgradeDone();
    });
}

bool GaraUIManager::IsShowing() const {
    return garaController && garaController->IsShowing();
}

} // namespace ribbon
