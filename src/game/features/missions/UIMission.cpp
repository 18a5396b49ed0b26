#include "game/features/missions/UIMission.h"

#include "engine/core/Log.h"
#include "game/core/AudioManager.h"
#include "game/data/DataLevelManager.h"
#include "game/data/Rewards.h"
#include "game/features/chests/DataChestReward.h"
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

void MissionCard::Init() {
    const ModeDay day = Modes().Day(mode, DataLevelManager::Instance().level);
    btnPlay.SetActive(day == ModeDay::Playable);
    objDone.SetActive(day == ModeDay::Done || day == ModeDay::DoneAdReset);
    btnAdsReset.SetActive(day == ModeDay::DoneAdReset);
    objLock.SetActive(day == ModeDay::Locked);
    txtLevel.SetText(fmt::format("Level {}", Modes().LevelUnlock(mode)));
    const RewardItem* car = DataChestReward::Instance().GetCar(mode);
    imgCar.SetActive(car != nullptr);
    if (car) imgCar.SetSource(RewardPicture(*car));
}

void MissionCard::OnClickPlay() {
    AudioManager::Instance().Click();
    Hub().Get<UIPopupMission>().Show(mode);
}

void MissionCard::OnClickAdsReset() {
    AudioManager::Instance().Click();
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
    delayedPopup = AfterUnscaled(kPopupDelay, [modeGame] { Hub().Get<UIPopupMission>().Show(modeGame); });
}

void UIMission::Init() {
    if (UIPopupMission* popup = UIPopupMission::Find()) popup->SetActive(false);
    // The mode that opens first stands first.
    const bool isTankFirst = Modes().levelUnlockMode.levelDestroyTank < Modes().levelUnlockMode.levelSuperKart;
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
    Hub().links.reInitMap();
    home->Appear();
}

void UIMission::DoneSuperKart() {
    Modes().MarkDone(ModeGame::SuperKart);
}

void UIMission::DoneDestroyTank() {
    Modes().MarkDone(ModeGame::DestroyTank);
}

UIPopupMission::Panel::Panel(UIPopupMission& popup, std::string name, ModeGame mode)
    : Widget(popup, std::move(name)),
      btnClose(*this, "btnClose",
               [&popup] {
                   if (!popup.IsOpen()) return;
                   AudioManager::Instance().Click();
                   popup.Hide();
               }),
      btnStart(*this, "btnStart", [&popup, mode] { popup.StartMode(mode); }) {}

UIPopupMission::UIPopupMission() : SingletonAbstract("UIPopupMission") {}

void UIPopupMission::Show(ModeGame mode) {
    onHidden = {};
    panelSuperKart.SetActive(mode == ModeGame::SuperKart);
    panelDestroyTank.SetActive(mode == ModeGame::DestroyTank);
    PlayIn();
}

void UIPopupMission::Hide(Action then) {
    if (!IsOpen()) return;
    onHidden = std::move(then);
    PlayOut(Mask::Held);
}

void UIPopupMission::StartMode(ModeGame mode) {
    if (!IsOpen()) return;
    AudioManager::Instance().Click();
    MenuLinks& links = Hub().links;
    DataModeGameController& modes = Modes();
    // Only a mode whose run can be prepared starts: home's Play leads into whatever race stands behind it.
    if (!links.initMapModeGame.fill) {
        Log::Warning("the run of {} cannot be prepared", NameOf(mode));
        return Hide();
    }
    modes.SetModeGame(mode);
    links.initMapModeGame(mode);
    if (HomeUI* home = HomeUI::Find()) home->AppearModeGame();
    Hide([] {
        if (UIMission* hub = UIMission::Find()) hub->Hide();
    });
    modes.NotiInfo(mode).notiDay = DateTime::Now();
    modes.SaveNotiInfo(mode);
    if (HomeUI* home = HomeUI::Find()) home->InitNotiMission();
    FirebaseCtrl::Instance().LogEventMission(mode == ModeGame::DestroyTank ? ActionInMission::destroyTank
                                                                           : ActionInMission::superKart);
}

void UIPopupMission::OnHideDone() {
    if (Action then = std::exchange(onHidden, {})) then();
}

} // namespace ribbon
