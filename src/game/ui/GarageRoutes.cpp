#include "game/core/AudioManager.h"
#include "game/data/DataUserManager.h"
#include "game/home/garage/GaraUIManager.h"
#include "game/raceflow/UIEndGame.h"
#include "game/services/AdsManager.h"
#include "game/ui/UIManager.h"

// The ways into the garage, and the try-a-car run that leaves from it and comes back to it.
namespace ribbon {
namespace {

/// Whatever route leads in, the home screen does not stay beneath the garage, and the wallet is in sight.
GaraUIManager& EnterGarage(UIManager& hub) {
    if (hub.links.isHomeShowing()) hub.links.homeDisappear();
    hub.ShowUIInfoUser();
    return hub.Get<GaraUIManager>();
}

void Click() {
    AudioManager::Instance().Click();
}

} // namespace

void UIManager::OpenGara() {
    Click();
    EnterGarage(*this).Appear(GarageTypeUI::Car, kShowPreviewed, StateUI::Garage);
    AdsManager::Instance().ShowForceAds(AddButton::mainmenu_Gara_on);
    links.homeClearGarageBadge();
}

void UIManager::OpenGara(int idCar, int idSkin, int idWheel) {
    Click();
    EnterGarage(*this).Appear(idCar, idSkin, idWheel);
}

void UIManager::OpenGaragePlayGame() {
    EnterGarage(*this).Appear(GarageTypeUI::Upgrade, kShowPreviewed, StateUI::Play);
}

void UIManager::LevelRWToGara() {
    EnterGarage(*this).Appear(GarageTypeUI::Upgrade, kShowPreviewed, StateUI::Garage);
}

void UIManager::LevelRWToGaraCar() {
    EnterGarage(*this).Appear(GarageTypeUI::Car, kShowPreviewed, StateUI::Garage);
}

void UIManager::ShowGaraUpdate() {
    EnterGarage(*this).Appear(GarageTypeUI::Upgrade, kShowPreviewed, StateUI::Garage);
}

void UIManager::AppearGaraFromEndGame() {
    EnterGarage(*this).Appear(GarageTypeUI::Upgrade, kShowPreviewed, StateUI::Garage);
    Get<UIEndGame>().DisApeear();
}

void UIManager::ShowUnlockCar(GarageTypeUI type, int id) {
    // A gift opened on the way to a race leads back there, with whatever it gave.
    if (std::exchange(isGiftFromPlay, false)) return OpenGaragePlayGame();
    EnterGarage(*this).Appear(type, id, StateUI::Garage);
}

void UIManager::ShowBuyNewCar() {
    Click();
    EnterGarage(*this).Appear(GarageTypeUI::SuggestCar, kShowPreviewed, StateUI::Garage);
    DataUserManager& user = DataUserManager::Instance();
    if (user.CanShowStarterPackFirstSession()) user.isShowStarterPackSuggestCar = true;
}

void UIManager::DisableUiGarage() {
    Get<GaraUIManager>().CloseToMission();
}

void UIManager::ReturnToGara() {
    GaraUIManager& garage = Get<GaraUIManager>();
    EnterGarage(*this).Appear(garage.CurrentType(), kShowPreviewed, garage.State());
}

bool UIManager::CheckGara() const {
    return IsShowing<GaraUIManager>();
}

void UIManager::ShowHomeTryCar() {
    links.homeAppearModeGame();
    links.showTryCarPause();
    HideUIInfoUser();
}

void UIManager::OpenGaraFromTryCar() {
    // The run is over: the HUD goes, the player's own car comes back in a prepared race, and the garage opens on it.
    links.hideRaceHud(true);
    links.reInitMap();
    EnterGarage(*this).Appear(GarageTypeUI::Car, kShowPreviewed, StateUI::Garage);
}

} // namespace ribbon
