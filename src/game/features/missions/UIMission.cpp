/*
 * Runs the hub of special modes: each card asks the mode controller what its mode offers today and
 * turns its buttons and marks on to match. Init is the single refresh, run on opening before the
 * entrance plays, so both cards and the countdown start from the same moment. From a card, control
 * goes to the mode popup, or through a rewarded ad back into the card's own Init. Leaving with the
 * back button can also undo a special run that home is showing.
 */
#include "game/features/missions/UIMission.h"

#include "game/core/AudioManager.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/CarSkinDatabaseManager.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataWheelManager.h"
#include "game/data/Rewards.h"
#include "game/features/chests/DataChestReward.h"
#include "game/features/missions/UIPopupMission.h"
#include "game/home/HomeUI.h"
#include "game/services/AdsManager.h"
#include "game/services/FirebaseCtrl.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

constexpr float kPopupDelay = 0.5f; ///< seconds from the hub's opening to the popup of a chosen mode

DataModeGameController& Modes() {
    return DataModeGameController::Instance();
}

} // namespace

MissionCard::MissionCard(Widget& parent, std::string name, ModeGame mode)
    : Widget(parent, std::move(name)), mode(mode) {}

// The states are exclusive except that DoneAdReset shows two things: the done mark and, with it,
// the ad button. Safe to call again whenever the mode's day changes, since every group is set both
// ways.
void MissionCard::Init() {
    const ModeDay day = Modes().Day(mode, DataLevelManager::Instance().level);
    btnPlay.SetActive(day == ModeDay::Playable);
    objDone.SetActive(day == ModeDay::Done || day == ModeDay::DoneAdReset);
    btnAdsReset.SetActive(day == ModeDay::DoneAdReset);
    objLock.SetActive(day == ModeDay::Locked);
    txtLevel.SetNumber(Modes().LevelUnlock(mode));
    const std::string racer = RacerPicture();
    imgCar.SetActive(!racer.empty());
    if (!racer.empty()) imgCar.SetSource(racer);
}

std::string MissionCard::RacerPicture() const {
    // A kart race is raced in the player's own car, dressed as it stands in the garage.
    if (mode == ModeGame::SuperKart) {
        const CarDataBaseManager& cars = CarDataBaseManager::Instance();
        const int idCar = cars.data.indexSelectCar;
        return cars.Get(idCar).Picture(cars.StateOf(idCar).level,
                                       CarSkinDatabaseManager::Instance().data.indexSelectSkin,
                                       DataWheelManager::Instance().data.indexSelectWheel);
    }
    // The tank's chests hold the tank itself.
    const RewardItem* car = DataChestReward::Instance().GetCar(mode);
    // An empty source makes Init hide the picture instead of setting one.
    return car ? RewardPicture(*car) : "";
}

void MissionCard::OnClickPlay() {
    AudioManager::Instance().Click();
    Hub().Get<UIPopupMission>().Show(mode);
}

void MissionCard::OnClickAdsReset() {
    AudioManager::Instance().Click();
    // The day is lifted only in the reward callback. Init must follow ResetByAd, because it reads
    // the state that the reset has just changed.
    AdsManager::Instance().ShowReward(*this, [this] {
        Modes().ResetByAd(mode);
        Init();
        const bool isTank = mode == ModeGame::DestroyTank;
        FirebaseCtrl& analytics = FirebaseCtrl::Instance();
        analytics.LogEventMission(isTank ? ActionInMission::adsTimeDestroyTank : ActionInMission::adsTime);
        analytics.LogEventAds(Ads_type::reward,
                              isTank ? AdPosRw::reduce_time_destroy_tank : AdPosRw::reduce_time_super_kart);
        if (HomeUI* home = HomeUI::Find()) home->InitNotiMission();
    });
}

UIMission::UIMission() : SingletonAbstract("UIMission") {}

void UIMission::Show() {
    FirebaseCtrl::Instance().LogEventMission(ActionInMission::open);
    Init();
    PlayIn(Mask::Held);
}

void UIMission::ShowModeGame(ModeGame modeGame) {
    Show();
    if (modeGame == ModeGame::Normal) return;
    // Show has to come first: its Init closes a popup that is already there. The tween is kept so
    // that Hide can stop it; otherwise leaving within the half second would still bring the popup
    // up.
    delayedPopup = AfterUnscaled(kPopupDelay, [modeGame] { Hub().Get<UIPopupMission>().Show(modeGame); });
}

void UIMission::Init() {
    if (UIPopupMission* popup = UIPopupMission::Find()) popup->SetActive(false);
    // The mode that opens first stands first.
    const bool isTankFirst = Modes().levelUnlockMode.levelDestroyTank < Modes().levelUnlockMode.levelSuperKart;
    // With the tank opening at level 10 and the kart at 15, the tank takes slot 0 and the kart
    // slot 1; equal levels put the kart first.
    cardDestroyTank.Set("slot", isTankFirst ? 0 : 1);
    cardSuperKart.Set("slot", isTankFirst ? 1 : 0);
    cardSuperKart.Init();
    cardDestroyTank.Init();
    timerMission.StartCountDown();
}

void UIMission::Hide() {
    delayedPopup.Stop();
    PlayOut(Mask::Held);
}

void UIMission::OnBack() {
    if (!IsOpen()) return;
    AudioManager::Instance().Click();
    Hide();
    // Back from the hub over a special run that was not raced: the run is given up for the normal race.
    HomeUI* home = HomeUI::Find();
    if (!home || !home->IsModeGameLayout()) return;
    Modes().SetModeGame(ModeGame::Normal);
    // The mode is set back to Normal before the map is built again and home reappears, so that
    // both follow the change.
    Hub().links.reInitMap();
    home->Appear();
}

void UIMission::DoneSuperKart() {
    Modes().MarkDone(ModeGame::SuperKart);
}

void UIMission::DoneDestroyTank() {
    Modes().MarkDone(ModeGame::DestroyTank);
}

} // namespace ribbon
