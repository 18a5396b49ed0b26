/*
 * Runs the garage screen from opening to closing. An opening sets the type and the state, has
 * InitDataCar copy the stored selection into the snapshot and the preview, opens one panel and
 * plays the screen in. The tab handlers then swap panels while the camera and the buttons follow;
 * CheckStateUI reads currentGarageType and _stateUI, so it has to come after a change to either.
 * Leaving goes through SaveAndLeave, which compares the stored selection with the snapshot.
 * LateAwake must have run before any of this, because the room and the controller are used here
 * without a null check.
 */
#include "game/home/garage/GaraUIManager.h"

#include "game/core/AudioManager.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/DataUserManager.h"
#include "game/home/garage/GaraController.h"
#include "game/home/garage/GarageRoom.h"
#include "game/services/AdsManager.h"
#include "game/services/FirebaseCtrl.h"
#include "game/ui/UIInfoUser.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

constexpr float kPurchaseWait = 1.7f; ///< seconds of game time between paying and the reveal
constexpr int kCashForAnAd = 100;

CarDataBaseManager& CarData() {
    return CarDataBaseManager::Instance();
}

const MenuLinks& Links() {
    return UIManager::Instance().links;
}

void Click() {
    AudioManager::Instance().Click();
}

void Interstitial(AddButton placement) {
    AdsManager::Instance().ShowForceAds(placement);
}

} // namespace

GaraUIManager::GaraUIManager() : SingletonAbstract("GaraUIManager") {}

// The controller sits on the room's node, so the room has to exist first. The drag area passes its
// touches on; turning the view is the work of the room's camera.
void GaraUIManager::LateAwake() {
    room = &GetScene().Add<GarageRoom>("Garage");
    garaController = &room->GetNode().Add<GaraController>(*room);
    dragCam.onBegin = [this](Vec2 at) { room->dragCam.BeginDrag(at); };
    dragCam.onMove = [this](Vec2 at) { room->dragCam.Drag(at); };
    dragCam.onEnd = [this](Vec2) { room->dragCam.EndDrag(); };
}

GarageRoom& GaraUIManager::Room() {
    return *room;
}

// Opening

void GaraUIManager::MakeAhead() {
    carCollection.Prefill();
    MakeViewAhead();
}

// The badge car is passed in, since an opening after a purchase calls this before the bought car
// is stored.
void GaraUIManager::BeginAppear(GarageTypeUI garageType, int idCarBadge) {
    currentGarageType = garageType;
    room->SetShown(true);
    room->Present();
    SetActiveButtonUpgrade(true);
    ShowNotiUpgrade(idCarBadge);
    AudioManager::Instance().GoShop();
    // Taps wait until the screen has come in.
    SetInteractable(false);
    PlayIn();
}

// Ends the wait that BeginAppear starts; until then the screen takes no taps.
void GaraUIManager::OnShowDone() {
    SetInteractable(true);
}

// InitDataCar has to run before the switch, because it fills indexCar, which the car tab and the
// stats use. The upgrade and suggestion tabs return from the switch after closing steps of their
// own; the four list tabs go on to CommonEnd.
void GaraUIManager::Appear(GarageTypeUI garageType, int _indexShow, StateUI stateUI) {
    _stateUI = stateUI;
    BeginAppear(garageType, CarData().data.indexSelectCar);
    InitDataCar();
    CheckStateUI();
    objLevelSuggestCar.SetActive(false);
    ShowMetricCar(indexCar);

    // Turns the marker into -1, so that one sign test serves the tabs. For skins, 5 leads to
    // Open(false, 5), which scrolls to skin 5 and selects it, while kShowPreviewed leads to
    // Open(false), which selects nothing.
    const int shown = _indexShow == kShowPreviewed ? -1 : _indexShow;
    DeactivatePanels();
    switch (garageType) {
        case GarageTypeUI::Car: carCollection.Open(false, shown < 0 ? indexCar : shown); break;
        case GarageTypeUI::Skin: shown < 0 ? carSkinUI.Open(false) : carSkinUI.Open(false, shown); break;
        case GarageTypeUI::Neon: shown < 0 ? neonUI.Open(false) : neonUI.Open(false, shown); break;
        case GarageTypeUI::Wheel: shown < 0 ? carWheelUI.Open(false) : carWheelUI.Open(false, shown); break;
        case GarageTypeUI::Upgrade:
            upgradeUI.Appear(indexCarLast, false, stateUI);
            topGaraUI.ChangeAnim(TypeTopGarageUiChange::appear);
            ShowCameraView(2);
            garaController->PlayAnimCarAppear();
            RestCamCar();
            CheckUpgradeLevelButton(false);
            btnGarage.SetActive(true);
            ChangeTextLevelBTN(indexLevel);
            CheckResetButton();
            return;
        case GarageTypeUI::SuggestCar:
            Links().showSuggestion();
            topGaraUI.ChangeAnim(TypeTopGarageUiChange::appearBuyNewCar);
            ShowCameraView(1);
            garaController->PlayAnimCarAppear();
            RestCamCar();
            CheckUpgradeLevelButton(false);
            SetActiveButtonUpgrade(false);
            btnGarage.SetActive(false);
            ChangeTextLevelBTN(indexLevel);
            CheckResetButton();
            return;
    }
    CommonEnd();
}

void GaraUIManager::CommonEnd() {
    slideButtonGarage.SetObjectSelect(currentGarageType);
    topGaraUI.ChangeAnim(TypeTopGarageUiChange::appear);
    ShowCameraView(1);
    garaController->PlayAnimCarAppear();
    RestCamCar();
    CheckUpgradeLevelButton(true);
    btnGarage.SetActive(false);
    ChangeTextLevelBTN(indexLevel);
    CheckResetButton();
}

void GaraUIManager::Appear(int idCar, int idSkin, int idWheel) {
    BeginAppear(GarageTypeUI::Car, idCar);
    // The bought car is the player's choice from now on, also after a restart.
    CarData().data.indexSelectCar = idCar;
    // The choices are stored before InitDataCar, because it copies the stored selection into the
    // snapshot and the preview; called earlier, it would show the old car.
    DataWheelManager::Instance().data.indexSelectWheel = idWheel;
    CarSkinDatabaseManager::Instance().data.indexSelectSkin = idSkin;
    CarData().SaveData();
    DataWheelManager::Instance().SaveData();
    CarSkinDatabaseManager::Instance().SaveData();
    InitDataCar();

    objLevelSuggestCar.SetActive(false);
    ShowMetricCar(idCar);
    DeactivatePanels();
    carCollection.Open(false, idCar);
    carCollection.SetSelectItem(idCar);
    CheckStateUI();
    CommonEnd();
    // The snapshot already equals the purchase, so SaveAndLeave would find no difference in it on
    // closing. The race has to be told here, or it would keep the old car.
    Links().changeCarPlayer();
}

// Play hides the two arrows. The upgrade and suggestion tabs trade the tab strip for a title, and
// the suggestion hides the gift buttons too.
void GaraUIManager::CheckStateUI() {
    const bool play = _stateUI == StateUI::Play;
    btnNextCar.SetActive(!play);
    btnPrevCar.SetActive(!play);
    const bool titled = currentGarageType == GarageTypeUI::Upgrade || currentGarageType == GarageTypeUI::SuggestCar;
    slideButtonGarage.SetActive(!titled);
    objTabTitle.SetActive(titled);
    giftButtons.SetActive(currentGarageType != GarageTypeUI::SuggestCar);
    giftButtons.Refresh();
}

void GaraUIManager::DeactivatePanels() {
    carCollection.Deactive();
    carSkinUI.Deactive();
    carWheelUI.Deactive();
    neonUI.Deactive();
    upgradeUI.Deactive();
    Links().setSuggestionActive(false);
}

// 2 is the view for the upgrades and any other number the garage view. ActionMaxCar sets its third
// view on the camera directly and comes back through here with 2.
void GaraUIManager::ShowCameraView(int view) {
    room->dragCam.SetView(view == 2 ? DragCam::View::Upgrade : DragCam::View::Garage);
}

// Tabs

void GaraUIManager::HideCurrentPanelUI() {
    // Every one that is shown: a tab tapped while the last one is still on its way out would leave it there.
    carCollection.Close();
    carSkinUI.Close();
    carWheelUI.Close();
    neonUI.Close();
    upgradeUI.Disappear();
}

// On the car tab or during the upgrades a tap ends after the sound; the way back from the upgrades
// is OnClickGarage.
void GaraUIManager::OnClickCar() {
    Click();
    if (currentGarageType == GarageTypeUI::Car || currentGarageType == GarageTypeUI::Upgrade) return;
    btnGarage.SetActive(false);
    HideCurrentPanelUI();
    slideButtonGarage.OnClickCar();
    currentGarageType = GarageTypeUI::Car;
    carCollection.Open(true, indexCar);
    garaController->PlayAnimCarAppear();
    CheckStateUI();
    CarData().SaveData();
    Interstitial(AddButton::gameplay_gara_car);
    carCollection.Item(indexCar).ClickMe();
}

void GaraUIManager::GoToList(GarageTypeUI type) {
    btnGarage.SetActive(false);
    // Asked before HideCurrentPanelUI, which sends the upgrade panel away and could change the
    // answer.
    if (upgradeUI.CheckActive()) topGaraUI.ChangeAnim(TypeTopGarageUiChange::upgrade2garage);
    HideCurrentPanelUI();
    currentGarageType = type;
    ShowCameraView(1);
    garaController->PlayAnimCarAppear();
    if (type == GarageTypeUI::Skin) {
        slideButtonGarage.OnClickSkin();
        carSkinUI.Open(true, indexSkin);
    } else if (type == GarageTypeUI::Wheel) {
        slideButtonGarage.OnClickWheel();
        carWheelUI.Open(true, indexWheel);
    } else {
        slideButtonGarage.OnClickNeon();
        neonUI.Open(true, indexNeon);
    }
    CheckStateUI();
    Interstitial(AddButton::gameplay_gara_skin);
}

void GaraUIManager::OnClickSkin() {
    if (currentGarageType == GarageTypeUI::Skin) return;
    Click();
    GoToList(GarageTypeUI::Skin);
}

void GaraUIManager::OnClickWheel() {
    Click();
    if (currentGarageType != GarageTypeUI::Wheel) GoToList(GarageTypeUI::Wheel);
}

void GaraUIManager::OnClickNeon() {
    Click();
    if (currentGarageType != GarageTypeUI::Neon) GoToList(GarageTypeUI::Neon);
}

// The previewed car must be owned for the upgrades to open; otherwise the tap ends with the sound,
// CheckStateUI and the ad. Items that were just being tried on are dropped from the preview.
void GaraUIManager::OnClickUpgrade() {
    Click();
    if (CarData().IsOwned(indexCar)) {
        // The upgrades are the selected car's, shown as the player has it.
        indexCar = CarData().data.indexSelectCar;
        indexSkin = CarSkinDatabaseManager::Instance().data.indexSelectSkin;
        indexLevel = CarData().StateOf(indexCar).level;
        indexNeon = DataNeonManager::Instance().data.indexSelectCarNeon;
        indexWheel = DataWheelManager::Instance().data.indexSelectWheel;
        RenderCar(indexCar, indexWheel, indexLevel, indexSkin, indexNeon);
        ShowMetricCar(indexCar);
        currentGarageType = GarageTypeUI::Upgrade;
        btnGarage.SetActive(true);
        // Sends the upgrade panel away along with the lists, so it has to come before
        // upgradeUI.Appear below.
        HideCurrentPanelUI();
        topGaraUI.ChangeAnim(TypeTopGarageUiChange::garage2upgrade);
        slideButtonGarage.OnClickCar();
        ShowCameraView(2);
        upgradeUI.Appear(indexCar, true, StateUI::Garage);
        RestCamCar();
        CheckUpgradeLevelButton(false);
        CheckResetButton();
    }
    CheckStateUI();
    Interstitial(AddButton::gameplay_gara_upgrade);
}

// From the stop before a race this also turns the state to Garage: the arrows return, and a later
// Close asks for its ad placement, which it does not do in the Play state.
void GaraUIManager::OnClickGarage() {
    Click();
    if (_stateUI == StateUI::Play) {
        topGaraUI.ChangeAnim(TypeTopGarageUiChange::play2garage);
        _stateUI = StateUI::Garage;
        CheckStateUI();
        SetActiveButtonUpgrade(true);
    } else {
        topGaraUI.ChangeAnim(TypeTopGarageUiChange::upgrade2garage);
    }
    btnGarage.SetActive(false);
    // The list opens without HideCurrentPanelUI, which would close it again; here just the upgrade
    // panel has to go.
    carCollection.Open(true, indexCar);
    upgradeUI.Disappear();
    slideButtonGarage.SetObjectSelect(GarageTypeUI::Car);
    garaController->PlayAnimCarAppear();
    ShowCameraView(1);
    CarData().SaveData();
    Interstitial(AddButton::gameplay_gara_car);
    currentGarageType = GarageTypeUI::Car;
    CheckResetButton();
    CheckUpgradeLevelButton(true);
    ChangeTextLevelBTN(indexLevel);
    CheckStateUI();
}

// Adding count keeps the remainder from going negative: with 8 cars, a step back from car 0 gives
// (0 - 1 + 8) % 8 = 7. Car ids are taken to run from 0 to count - 1 without gaps.
void GaraUIManager::StepCar(int step) {
    const int count = CarData().Count();
    if (currentGarageType != GarageTypeUI::Upgrade) {
        const int next = (indexCar + step + count) % count;
        return carCollection.Item(next).ClickMe();
    }
    // The upgrade rows charge for the car they show, so here only the player's own cars come round.
    int next = indexCar;
    // Goes round at most once. With 5 cars, of which 1 and 3 are owned, a step forward from 3
    // tries 4 and 0 and stops at 1. If no other car is owned, the walk ends where it began and
    // nothing happens.
    for (int tries = 0; tries < count; ++tries) {
        next = (next + step + count) % count;
        if (CarData().IsOwned(next)) break;
    }
    if (next == indexCar) return;
    carCollection.Item(next).ClickMe();
    upgradeUI.Appear(next, false, _stateUI);
}

// Closing

void GaraUIManager::SaveAndLeave(TypeTopGarageUiChange topBar) {
    SetInteractable(false);
    PlayOut();
    topGaraUI.ChangeAnim(topBar);
    // A purchase that waits for its reveal lets the list go now; the reveal still comes.
    canvasGara.SetInteractable(true);

    CarDataBaseManager& cars = CarData();
    CarSkinDatabaseManager& skins = CarSkinDatabaseManager::Instance();
    DataWheelManager& wheels = DataWheelManager::Instance();
    DataNeonManager& neon = DataNeonManager::Instance();
    // A level gained counts as a change too: opened with car 2 at level 1 and left with car 2 at
    // level 2, the first half is false and the second true.
    const bool carChanged =
        cars.data.indexSelectCar != indexCarLast || cars.StateOf(indexCarLast).level != indexLevelLast;
    const bool wheelChanged = wheels.data.indexSelectWheel != indexWheelLast;
    const bool skinChanged = skins.data.indexSelectSkin != indexSkinLast;
    const bool neonChanged = neon.data.indexSelectCarNeon != indexNeonLast;
    // Every record is saved, changed or not: a purchase saves its own choice at once, and a later pick that goes back
    // to what was chosen at the opening would otherwise leave the purchase's choice in the store for the next launch.
    cars.SaveData();
    wheels.SaveData();
    skins.SaveData();
    neon.SaveData();
    // One call covers any mix of changes. A pick that was taken back before leaving equals the
    // snapshot and causes none.
    if (carChanged || wheelChanged || skinChanged || neonChanged) Links().changeCarPlayer();
    Links().getSpeedKmPerHourAgain();
    room->SetShown(false);
}

void GaraUIManager::Close(bool isShowHome) {
    // A race started from home passes here too. With nothing open there is nothing to save or put away, but the
    // placement of the way out of the garage is asked for all the same.
    if (!IsOpen()) {
        if (_stateUI == StateUI::Garage) Interstitial(AddButton::mainmenu_Gara_off);
        return;
    }
    Click();
    AudioManager::Instance().BackFromShop();
    SaveAndLeave(TypeTopGarageUiChange::disappear);
    if (isShowHome) Links().homeAppear();
    if (_stateUI == StateUI::Garage) Interstitial(AddButton::mainmenu_Gara_off);
}

void GaraUIManager::RepairAll() {
    // What the shop brought may change what can be afforded; the item last tapped is then tapped again, so that it
    // is shown and marked as it would be now.
    if (carCollection.CheckActive()) {
        carCollection.RepairAll();
        carCollection.Item(carClick).ClickMe();
    }
    if (carSkinUI.CheckActive()) {
        carSkinUI.RepairAll();
        carSkinUI.Cell(skinClick).ClickMe();
    }
    if (neonUI.CheckActive()) {
        neonUI.RepairAll();
        neonUI.Cell(neonClick).ClickMe();
    }
    if (carWheelUI.CheckActive()) {
        carWheelUI.RepairAll();
        carWheelUI.Cell(wheelClick).ClickMe();
    }
}

// Leaves without the click sound, the home screen and the interstitial that Close brings.
void GaraUIManager::CloseToMission() {
    if (!IsOpen()) return;
    SaveAndLeave(TypeTopGarageUiChange::disappear1);
}

// The panels are put away once the screen is out, so that they stay in place while it leaves.
void GaraUIManager::OnHideDone() {
    DeactivatePanels();
}

// For the panels

void GaraUIManager::OpenNotCash() {
    UIManager::Instance().OpenNotEnoughCash();
}

void GaraUIManager::SetActiveButtonUpgrade(bool isActive) {
    objUpgrade.SetActive(isActive);
}

void GaraUIManager::ShowNotiUpgrade(int idCar) {
    objNotiUpgrade.SetActive(CarData().IsNotiCar(idCar));
}

void GaraUIManager::PlayParticle() {
    room->particleUpgrade.Restart();
}

// The cash is taken at once and just the reveal waits, so the item should be booked before this is
// called, as BuyMe does. The lock is on canvasGara, which holds the four lists; the back button
// lies outside it and can still be used during the wait.
void GaraUIManager::PayCash(Widget& cell, int price, Action reveal) {
    DataUserManager::Instance().UseCash(price, false, true);
    UIManager::Instance().Get<UIInfoUser>().AnimationUseItem(price, cell, Goods::cash);
    canvasGara.SetInteractable(false);
    paying = After(kPurchaseWait, [this, reveal = std::move(reveal)] {
        canvasGara.SetInteractable(true);
        reveal();
    });
}

// The cash is booked in the callback handed to ShowReward, not on the tap.
void GaraUIManager::GetMoreCoin() {
    Click();
    AdsManager::Instance().ShowReward(*this, [this] {
        UIManager::Instance().Get<UIInfoUser>().AnimationAddItem(kCashForAnAd, btnMoreCoin, Goods::cash);
        DataUserManager::Instance().AddCash(kCashForAnAd, false, true);
        FirebaseCtrl::Instance().LogEventAds(Ads_type::reward, AdPosRw::get_more_coin);
    });
}

} // namespace ribbon
