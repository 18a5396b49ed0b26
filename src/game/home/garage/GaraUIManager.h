#pragma once

#include "game/core/SingletonAbstract.h"
#include "game/features/gifts/GiftButtons.h"
#include "game/home/garage/CarCollectionUI.h"
#include "game/home/garage/GarageAccessoryUI.h"
#include "game/home/garage/GarageTypes.h"
#include "game/home/garage/SlideButtonGarage.h"
#include "game/home/garage/TopGaraUI.h"
#include "game/home/garage/UiCarInfo.h"
#include "game/home/garage/UpgradeUI.h"
#include "game/services/NativeAdSlot.h"
#include "game/ui/AnimatedScreen.h"

namespace ribbon {

class GarageRoom;
class GaraController;

/// The garage: the player's car on a turntable in a showroom, and six tabs round it: the cars, the upgrades, the
/// paints, the neon, the wheels and the suggestion of a new car. It opens as a visit, or as the stop before a race,
/// whose Play button starts it.
///
/// It keeps two selections apart. The stored one is what the catalogues hold, and the lists change it in memory as the
/// player picks what they own. The preview is what the turntable shows, which may be something not owned. Opening
/// takes a snapshot of the stored selection; closing saves the catalogues whose selection differs from it and, if any
/// does, has the prepared race rebuild the player's car.
///
/// The file is split by concern: opening, tabs and closing here; the preview and stats in GaraPreview.cpp; the
/// transform show in GaraShow.cpp.
class GaraUIManager : public SingletonAbstract<GaraUIManager, AnimatedScreen> {
public:
    GaraUIManager();

    // Opening and closing

    /// Opens on a tab, showing `_indexShow` or, for `kShowPreviewed`, the previewed item.
    void Appear(GarageTypeUI garageType, int _indexShow, StateUI stateUI);
    /// Opens the car tab on a car just bought through the suggestion, and makes it, that skin and that wheel the
    /// stored selection.
    void Appear(int idCar, int idSkin, int idWheel);
    /// While the loading screen covers all: has the view made, with the cards of the car list, which the first
    /// opening would otherwise make in the frame in which it comes in. Nothing is shown and nothing of the player's
    /// changes; that opening fills the cards in again, as of then.
    void MakeAhead();
    /// A race needs the memory that the hidden view holds; home and the results have it made again, a little in each
    /// frame, and a tap on the garage before it is whole finishes it at once.
    void LetViewGo() { ReleaseView(); }
    void MakeViewAgain() {
        if (ViewReleased()) MakeViewAhead();
    }
    /// To the home screen when `isShowHome`; without it, to a race.
    void Close(bool isShowHome);
    /// Gives way to the daily quests, which follow.
    void CloseToMission();
    /// After the shop: the open lists show what the player now has.
    void RepairAll();

    GarageTypeUI CurrentType() const { return currentGarageType; }
    StateUI State() const { return _stateUI; }

    // For the panels

    void OpenNotCash();
    void SetActiveButtonUpgrade(bool isActive);
    void ShowNotiUpgrade(int idCar);
    void PlayParticle();
    /// Pays for what a cell shows: the cash leaves the top bar for the cell, and while the list area rests for a moment
    /// nothing in it takes a tap; then the reveal opens. Leaving meanwhile frees the list and keeps the reveal.
    void PayCash(Widget& cell, int price, Action reveal);
    /// Whether a cash purchase is waiting for its reveal.
    bool IsPaying() const { return paying.IsActive(); }

    // The preview and the stats: GaraPreview.cpp

    /// The snapshot and the preview both take the stored selection, which is shown.
    void InitDataCar();
    void RenderCar(int id, int idWheel, int level, int skin, int neon);
    void ShowMetricCar(int id);
    void ShowMetricCar(int id, int index);
    void CheckUpgradeLevelButton(bool value);
    void ChangeTextLevelBTN(int index);
    void CheckResetButton();
    /// The level button: the preview takes the car's next body.
    void ChangeLevelUpgradeCar();
    /// The reset button: the preview goes back to the stored selection.
    void ResetButton();
    void SetActiveLevelCarSuggest(bool isActive) { objLevelSuggestCar.SetActive(isActive); }
    void RestCamCar();
    void OnClickCancelSuggestCar();

    // The transform show: GaraShow.cpp

    void ActionMaxCar(Action onUpgradeDone);
    bool IsShowing() const;

    CarCollectionUI& Cars() { return carCollection; }
    UpgradeUI& Upgrade() { return upgradeUI; }
    CarSkinUI& Skins() { return carSkinUI; }
    CarWheelUI& Wheels() { return carWheelUI; }
    NeonUI& Neons() { return neonUI; }
    GarageRoom& Room();

    // The selection

    int carClick = 0, skinClick = 0, neonClick = 0, wheelClick = 0; ///< the item last tapped in each list
    int indexCarLast = 0, indexSkinLast = 0, indexLevelLast = 0, indexNeonLast = 0,
        indexWheelLast = 0;                                                              ///< the snapshot
    int indexCar = -1, indexSkin = -1, indexLevel = -1, indexNeon = -1, indexWheel = -1; ///< the preview

private:
    void LateAwake() override;
    void OnShowDone() override;
    void OnHideDone() override;

    /// The steps that every opening shares, before it turns to its tab.
    void BeginAppear(GarageTypeUI garageType, int idCarBadge);
    void CheckStateUI();
    /// The end of an opening on the car, skin, neon or wheel tab.
    void CommonEnd();
    void DeactivatePanels();
    void HideCurrentPanelUI();
    /// Leaves the car and upgrade tabs for a list with the marker on its tab.
    void GoToList(GarageTypeUI type);

    void OnClickCar();
    void OnClickSkin();
    void OnClickWheel();
    void OnClickNeon();
    void OnClickUpgrade();
    void OnClickGarage();
    void OnClickNextCar() { StepCar(1); }
    void OnClickPrevCar() { StepCar(-1); }
    void StepCar(int step);
    void OnClickBack() { Close(true); }
    void GetMoreCoin();

    /// What every way out shares: saves what changed and hands the race its camera back.
    void SaveAndLeave(TypeTopGarageUiChange topBar);
    void ShowCameraView(int view);

    Group canvasGara{*this, "canvasGara"};
    CarCollectionUI carCollection{canvasGara, "carCollection"};
    CarSkinUI carSkinUI{canvasGara, "carSkinUI"};
    NeonUI neonUI{canvasGara, "neonUI"};
    CarWheelUI carWheelUI{canvasGara, "carWheelUI"};
    UpgradeUI upgradeUI{*this, "upgradeUI"};
    TopGaraUI topGaraUI{*this, "topGaraUI"};
    SlideButtonGarage slideButtonGarage{*this, "slideButtonGarage"};

    UiCarInfo carInfo{*this, "carInfo"};
    Button objUpgradeLevel{*this, "objUpgradeLevel", [this] { ChangeLevelUpgradeCar(); }};
    Text txtLevelButton{objUpgradeLevel, "txtLevelButton"};
    Group objLevelSuggestCar{*this, "objLevelSuggestCar"};
    Group objUpgrade{*this, "objUpgrade"};
    Button btnUpgrade{objUpgrade, "btnUpgrade", [this] { OnClickUpgrade(); }};
    Group objNotiUpgrade{objUpgrade, "objNotiUpgrade"};
    Button btnReset{*this, "btnReset", [this] { ResetButton(); }};
    Group objTabTitle{*this, "objTabTitle"};
    GiftButtons giftButtons{*this, "giftButtons"};

    Button btnGarage{*this, "btnGarage", [this] { OnClickGarage(); }};
    Button btnCar{slideButtonGarage, "btnCar", [this] { OnClickCar(); }};
    Button btnSkin{slideButtonGarage, "btnSkin", [this] { OnClickSkin(); }};
    Button btnWheel{slideButtonGarage, "btnWheel", [this] { OnClickWheel(); }};
    Button btnNeon{slideButtonGarage, "btnNeon", [this] { OnClickNeon(); }};
    Button btnNextCar{*this, "btnNextCar", [this] { OnClickNextCar(); }};
    Button btnPrevCar{*this, "btnPrevCar", [this] { OnClickPrevCar(); }};
    Button btnBack{topGaraUI, "btnBack", [this] { OnClickBack(); }};
    Button btnMoreCoin{topGaraUI, "btnMoreCoin", [this] { GetMoreCoin(); }};
    DragArea dragCam{*this, "dragCam"};
    NativeAdSlot nativeAd{*this, "nativeAd", NativePlace::garage};

    GarageRoom* room = nullptr;
    GaraController* garaController = nullptr;
    GarageTypeUI currentGarageType = GarageTypeUI::Car;
    StateUI _stateUI = StateUI::Garage;
    Tween paying;
};

} // namespace ribbon
