#include "game/home/HomeUI.h"

#include <fmt/format.h>

#include "engine/data/PreferenceStore.h"
#include "game/core/AudioManager.h"
#include "game/core/UIName.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataMapManager.h"
#include "game/data/DataModeGameController.h"
#include "game/data/DataUserManager.h"
#include "game/features/dailyreward/DataDailyRWManager.h"
#include "game/features/dailyreward/UIDailyReward.h"
#include "game/features/energy/EnergyManager.h"
#include "game/features/luckymachine/UIPopupLuckyMachine.h"
#include "game/features/masterpass/PopupMasterPassReceive.h"
#include "game/features/masterpass/UIMasterPass.h"
#include "game/features/missions/UIMission.h"
#include "game/features/quests/DataDailyQuestManager.h"
#include "game/features/shop/DailyDealManager.h"
#include "game/features/specialdeals/DataSpecialDealManager.h"
#include "game/features/specialdeals/SpecialDealDailyUI.h"
#include "game/features/tutorials/UITutorial.h"
#include "game/home/DataTryCarManager.h"
#include "game/home/UITryCar.h"
#include "game/home/UiComingSoon.h"
#include "game/home/garage/GaraUIManager.h"
#include "game/raceflow/GameManager.h"
#include "game/raceflow/boss/UiBossInfo.h"
#include "game/services/AdsManager.h"
#include "game/services/FirebaseCtrl.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIRate.h"
#include "game/ui/UISetting.h"

namespace ribbon {
namespace {

constexpr float kBeforeTrackUpdate = 0.5f; ///< seconds from an arrival to the start of the track's update
constexpr float kNewNameDelay = 0.15f;     ///< from a new track's entrance to its map's name
constexpr float kNewTrackSeconds = 1;      ///< that a new track takes to settle
/// Up to this stage number home is bare: no garage, no chain.
constexpr int kLastBareStage = 2;
/// The stage at which the rating prompt comes once the first gift car has been taken for an ad.
constexpr int kRateAfterGiftCar = 6;
/// The stage at which the rating prompt comes on any arrival after a race; above it, every fourth race.
constexpr int kRateAfterRace = 8;
/// The value of the race count at which the prompt comes again: it counts 1, 2, 3, 0.
constexpr int kRaceCountRate = 3;
/// Above this player level, home puts the remaining special deal on offer once the last one bought lies back.
constexpr int kLevelNewDeal = 4;

int StageNumber() {
    return DataMapManager::Instance().GetLevelUnlockItem();
}

std::string MapName(const MapUIConfig& config) {
    return fmt::format("{}. {}", config.idMap + 1, config.nameMap);
}

} // namespace

HomeUI::HomeUI() : SingletonAbstract("HomeUI") {
    uIMapTrackOld.SetActive(false);
    objActiveSelectMap.SetActive(false);
    objNotiGara.SetActive(false);
    // Until the lucky event runs.
    luckyMachineCountDown.SetActive(false);
    notiMasterPass.SetActive(false);
    objNotiQuest.SetActive(false);
    objNotiChallenge.SetActive(false);
    objBtnDeal1.SetActive(false);
    objBtnDeal2.SetActive(false);
}

void HomeUI::LateAwake() {
    DataMapManager::Instance().lastMapBeaten.Connect(*this, [this] { isMapComingSoon = true; });
    UIManager& hub = Hub();
    hub.raceLinks.homeAppear = [this] { Appear(); };
    hub.raceLinks.homeDisappear = [this] { DisApeear(); };
    hub.raceLinks.showHomeFromBoss = [this](bool isWin) { ShowFromBoss(isWin); };
    hub.raceLinks.markMapTrack = [this](bool isStageOpened, bool isStatsImproved) {
        isUpdateAnimUIMap = isUpdateAnimUIMap || isStageOpened;
        isUpdateStatsMap = isUpdateStatsMap || isStatsImproved;
    };
    MenuLinks& links = hub.links;
    links.homeAppear.fill = [this] { Appear(); };
    links.homeDisappear.fill = [this] { DisApeear(); };
    links.isHomeShowing.fill = [this] { return IsActive(); };
    links.homeClearGarageBadge.fill = [this] { DeactiveNotiGara(); };
    links.homeAppearModeGame.fill = [this] { AppearModeGame(); };
    EventManager::Instance().AddEvent(EventName::AdsRemoved, *this, &HomeUI::OnAdsRemoved);
    // Until the chain says more, the shop's badge tells whether the shop has been looked at today.
    objNotiShop.SetActive(DataUserManager::Instance().notiInfoShop.IsDue());
    // The scene opens on home, once the race behind it has been prepared in the first frame.
    AfterUnscaled(0, [this] {
        // A new player meets the first-launch screen instead, which brings the scene up afresh.
        if (!IsActive() && !UIName::Find()) Appear();
    });
}

void HomeUI::Start() {
    AdsManager::Instance().ShowBanner();
    InitNotiMission();
    isFirstOpen = false;
    // Home starts under the loading screen, which leaves time for the garage's making.
    UIManager::Instance().Get<GaraUIManager>().MakeAhead();
}

void HomeUI::Appear() {
    AudioManager::Instance().Menu();
    // Made again behind home if a race let it go.
    UIManager::Instance().Get<GaraUIManager>().MakeViewAgain();
    SetLayout();
    CheckTryCar();
    PlayPendingThenChain();
    PlayIn();
    // Until the entrance is over, so that a tap meant for the screen before cannot land here.
    SetInteractable(false);
    canShowDeal = true;
}

void HomeUI::SetLayout() {
    const int stage = StageNumber();
    isModeGameLayout = false;
    if (DataLevelManager::Instance().level > 1) Hub().ShowUIInfoUser();
    txtNameMap.SetText(fmt::format("Level {}", stage));
    txtNameMap.SetActive(stage > kLastBareStage);
    objBottom.SetActive(stage > kLastBareStage);
    btnSetting.SetActive(stage > kLastBareStage);
    icMasterPass.SetActive(stage > kLastBareStage && IsMasterPassOpen());
    // The quests show from the level that opens them.
    icDailyQuest.SetActive(stage > kLastBareStage && DataLevelManager::Instance().level >=
                                                         DataUserManager::Instance().levelUnlock.levelUnlockQuest);
    btnChallenge.SetActive(stage > kLastBareStage && IsMissionOpen());
    btnSelectMap.SetActive(true);
    uIMapTrack.SetInteractable(true);
    giftButtons.SetActive(true);
    giftButtons.Refresh();
    // The highlight that opened the map selection is over once the player is back.
    objActiveSelectMap.SetActive(false);
    CheckUINoAds();
    CheckUIDailyDiscount();
}

void HomeUI::PlayPendingThenChain() {
    if (std::exchange(isUpdateAnimUIMapBoss, false)) {
        isUpdateAnimUIMap = isUpdateStatsMap = false;
        return UpdateUIMapTrack([this] {
            if (!std::exchange(isMapComingSoon, false)) {
                return ShowNewMapTrack([this] {
                    Hub().HideMaskBlock();
                    SetUpUI();
                });
            }
            Hub().HideMaskBlock();
            Hub().Get<UiComingSoon>().Appear([this] {
                InitUIMapTrack();
                SetUpUI();
            });
        });
    }
    if (std::exchange(isUpdateAnimUIMap, false)) {
        isUpdateStatsMap = false;
        return UpdateUIMapTrack([this] { FinishTrackUpdate(); });
    }
    if (std::exchange(isUpdateStatsMap, false)) return UpdateStatsMapTrack([this] { FinishTrackUpdate(); });
    // What the track shows may have changed without an update: a lost race, a stage raced from the garage.
    uIMapTrack.Init(DataMapManager::Instance().GetCurrentMapUIConfig());
    uIMapTrack.SetActive(true);
    SetUpUI();
}

void HomeUI::FinishTrackUpdate() {
    uIMapTrack.Init(DataMapManager::Instance().GetCurrentMapUIConfig());
    Hub().HideMaskBlock();
    SetUpUI();
}

void HomeUI::UpdateUIMapTrack(Action onDone) {
    Hub().ShowMaskBlock();
    AfterUnscaled(kBeforeTrackUpdate, [this, onDone = std::move(onDone)] { uIMapTrack.UpdateUI(onDone); });
}

void HomeUI::UpdateStatsMapTrack(Action onDone) {
    Hub().ShowMaskBlock();
    AfterUnscaled(kBeforeTrackUpdate, [this, onDone = std::move(onDone)] { uIMapTrack.UpdateStatsUI(onDone); });
}

void HomeUI::ShowFromBoss(bool isWin) {
    SetLayout();
    PlayIn();
    if (isWin) {
        PlayPendingThenChain();
    } else {
        uIMapTrack.Init(DataMapManager::Instance().GetCurrentMapUIConfig());
        CheckNoti();
    }
}

void HomeUI::SetUpUI(bool /*canShowSuggestCar*/) {
    if (StageNumber() <= kLastBareStage) return;
    // The steps of the chain in their order, each of which may open one popup:
    // - the boss intro on a boss stage, once between two races; it ends the chain, whose next run passes it;
    UIManager& hub = Hub();
    if (DataMapManager::Instance().IsMapBoss(-1) && !hub.isShowUIInfoBoss) {
        hub.isShowUIInfoBoss = true;
        return hub.Get<UiBossInfo>().Show(UiBossInfo::Then::ArrivalChain);
    }
    // - the daily reward from its level, until today's is taken;
    CheckUIDailyReward();
    // - the season pass, after a race that reached a tier;
    ShowMasterPassWhenDoneLevel();
    // - the rating prompt, now and then from stage 6 until the player rates;
    CheckUIRate();
    // - the special deal, at most every few minutes;
    CheckUIPackDeal();
    // - the rewards of a season that has ended;
    ShowPopUpRewardMasterPass();
    // - the lucky event, once a day after a few races, whose countdown resumes at every arrival while it runs;
    CheckUILuckyMachine();
    // - the starter pack, for a new player and once in each later run;
    CheckUIStarterPack();
    // - the hint of a feature that has come into sight, when nothing else opened;
    CheckTutorial();
    // - the badges.
    CheckNoti();
}

void HomeUI::CheckUIDailyReward() {
    if (!CanRewardDaily()) {
        canShowDeal = true;
        return;
    }
    Hub().OpenDaily();
    canShowDeal = false;
}

void HomeUI::CheckUIRate() {
    UIManager& hub = Hub();
    const DataUserManager& user = DataUserManager::Instance();
    if (Prefs().GetInt(DataUserManager::HAS_RATED) != 0 || user.isShowRate) return;
    if (hub.IsShowing<UIMasterPass>() || hub.IsShowing<UIDailyReward>()) return;
    const int stage = StageNumber();
    const bool isDue = (stage == kRateAfterGiftCar && user.isReceiveCarAds) ||
                       (stage == kRateAfterRace && !isFirstOpen) ||
                       (stage > kRateAfterRace && user.countGamePlayRate == kRaceCountRate);
    if (isDue) hub.ShowRate();
}

bool HomeUI::IsChainPopupShowing() const {
    const UIManager& hub = Hub();
    return hub.IsShowing<UIDailyReward>() || hub.IsShowing<UIMasterPass>() || hub.IsShowing<UIRate>();
}

bool HomeUI::CanRewardDaily() const {
    if (DataLevelManager::Instance().level < DataUserManager::Instance().levelUnlock.levelUnlockDailyReward)
        return false;
    // The first answer of a first launch is yes whatever the day holds; the second tells the day.
    DataDailyRWManager::Instance().CanRewardDaily();
    return DataDailyRWManager::Instance().CanRewardDaily();
}

void HomeUI::CheckUIPackDeal() {
    if (IsChainPopupShowing()) return;
    DataSpecialDealManager& deals = DataSpecialDealManager::Instance();
    const int level = DataLevelManager::Instance().level;
    // A deal bought a few minutes ago gives way to the other.
    if (level > kLevelNewDeal) deals.GetCurrentDeal();
    objBtnDeal1.SetActive(false);
    objBtnDeal2.SetActive(false);
    deals.isShowDeal = false;
    if (level < DataUserManager::Instance().levelUnlock.levelUnlockPackDeal) return;
    const SpecialDealName deal = deals.GetSpecialDealName();
    if (deal == SpecialDealName::deal4) return;
    (deal == SpecialDealName::deal1 ? objBtnDeal1 : objBtnDeal2).SetActive(true);
    if (!deals.IsPopupDue() || !canShowDeal) return;
    if (deal == SpecialDealName::deal1) {
        Hub().Get<SpecialDeal1UI>().Appear();
    } else {
        Hub().Get<SpecialDeal2UI>().Appear();
    }
    deals.isShowDeal = true;
}

void HomeUI::OpenDeal1() {
    AudioManager::Instance().Click();
    Hub().Get<SpecialDeal1UI>().Appear();
}

void HomeUI::OpenDeal2() {
    AudioManager::Instance().Click();
    Hub().Get<SpecialDeal2UI>().Appear();
}

void HomeUI::CheckUILuckyMachine() {
    const DataLuckyMachine& lucky = DataLuckyMachine::Instance();
    if (DataLevelManager::Instance().level < DataUserManager::Instance().levelUnlock.levelUnlockLuckyMachine) return;
    UIManager& hub = Hub();
    if (!lucky.configEvent.isShow || IsChainPopupShowing()) return;
    if (hub.isShowReceiveMasterPass || DataSpecialDealManager::Instance().isShowDeal) return;
    if (lucky.CanShow()) ShowLuckyMachine();
}

void HomeUI::ShowLuckyMachine() {
    DataLuckyMachine& lucky = DataLuckyMachine::Instance();
    const int level = DataLevelManager::Instance().level;
    if (lucky.HasRunToday()) {
        luckyMachineCountDown.StartCountDown(false);
    } else {
        luckyMachineCountDown.StartCountDown(true);
        // The very first arrival of a player who has just reached the event leaves its popup for the next one.
        if (isFirstOpen && level == DataUserManager::Instance().levelUnlock.levelUnlockLuckyMachine) return;
        AudioManager::Instance().Click();
        Hub().Get<UIPopupLuckyMachine>().Show();
    }
    FirebaseCtrl::Instance().LogEventLuckyMachineStatus(level, ActionLuckyMachine::show);
    lucky.timeConfig.lastDate = DateTime::Now();
    lucky.SaveTimeConfig();
}

void HomeUI::OnClickLuckyMachine() {
    AudioManager::Instance().Click();
    Hub().Get<UIPopupLuckyMachine>().Show();
}

bool HomeUI::IsAnyPopupShowing() const {
    const UIManager& hub = Hub();
    return IsChainPopupShowing() || hub.IsMasked() || hub.isShowReceiveMasterPass ||
           DataSpecialDealManager::Instance().isShowDeal || hub.IsShowing<UIPopupLuckyMachine>() ||
           hub.IsShowing<PopupMasterPassReceive>() || hub.IsShowing<UiBossInfo>() || hub.IsShowing<UiComingSoon>() ||
           hub.IsShowing<UITutorial>();
}

void HomeUI::CheckTutorial() {
    if (IsAnyPopupShowing()) return;
    UITutorial& tutorial = Hub().Get<UITutorial>();
    // In the order in which the features open.
    if (icDailyQuest.IsActive() && !DataUserManager::IsDoneTutDailyQuest()) {
        return tutorial.ShowDailyQuest(btnDailyQuest, [] { Hub().OpenQuest(); });
    }
    if (icMasterPass.IsActive() && !DataUserManager::IsDoneTutMasterPass()) {
        return tutorial.ShowMasterPass(btnPopupMasterPass, [] { Hub().Get<UIMasterPass>().Show(true); });
    }
    if (btnChallenge.IsActive() && !DataUserManager::IsDoneTutMission()) {
        return tutorial.ShowTutMission(btnChallenge, [] { Hub().Get<UIMission>().Show(); });
    }
}

void HomeUI::CheckNoti() {
    NotiQuest();
    NotiMasterPass();
    InitNotiShop();
    InitNotiGarage();
    InitNotiMission();
}

bool HomeUI::IsMissionOpen() {
    const DataUserManager& user = DataUserManager::Instance();
    return user.isShowMission && DataLevelManager::Instance().level >= user.levelUnlockMission;
}

void HomeUI::InitNotiMission() {
    objNotiChallenge.SetActive(false);
    if (!IsMissionOpen()) return;
    const DataModeGameController& modes = DataModeGameController::Instance();
    const int level = DataLevelManager::Instance().level;
    objNotiChallenge.SetActive(modes.IsBadgeDue(ModeGame::DestroyTank, level) ||
                               modes.IsBadgeDue(ModeGame::SuperKart, level));
}

void HomeUI::OnClickChallenge() {
    AudioManager::Instance().Click();
    Hub().Get<UIMission>().Show();
}

void HomeUI::InitNotiShop() {
    objNotiShop.SetActive(DailyDealManager::Instance().isNoti);
}

void HomeUI::DeactiveNotiShop() {
    if (!objNotiShop.IsActive()) return;
    objNotiShop.SetActive(false);
    DataUserManager& user = DataUserManager::Instance();
    user.notiInfoShop.Dismiss();
    user.SaveNotiInfoShop();
}

void HomeUI::NotiQuest() {
    const DataDailyQuestManager& quests = DataDailyQuestManager::Instance();
    if (DataLevelManager::Instance().level < DataUserManager::Instance().levelUnlock.levelUnlockQuest) {
        return objNotiQuest.SetActive(false);
    }
    const bool isWaiting = quests.notiInfoQuest.IsDue() || quests.CheckQuest();
    objNotiQuest.SetActive(isWaiting);
    if (isWaiting) notiQuestUI.PlayNotiQuest();
}

void HomeUI::CheckNotiQuest() {
    DataDailyQuestManager& quests = DataDailyQuestManager::Instance();
    if (!quests.notiInfoQuest.IsDue() || !objNotiQuest.IsActive()) return;
    objNotiQuest.SetActive(false);
    quests.notiInfoQuest.Dismiss();
    quests.SaveNotiInfoQuest();
}

void HomeUI::InitNotiGarage() {
    CarDataBaseManager& cars = CarDataBaseManager::Instance();
    objNotiGara.SetActive(DataUserManager::Instance().isNotiGarage ? cars.CheckNewNotiGarage()
                                                                   : cars.CheckNotiGarage());
}

void HomeUI::DeactiveNotiGara() {
    DataUserManager& user = DataUserManager::Instance();
    if (objNotiGara.IsActive()) {
        objNotiGara.SetActive(false);
        user.notiInfoGarage.notiDay = DateTime::Now();
        user.SaveNotiInfoGara();
        user.isNotiGarage = true;
    }
    CarDataBaseManager::Instance().InitDataNoti();
}

void HomeUI::InitUIMapTrack() {
    const MapUIConfig& config = DataMapManager::Instance().GetCurrentMapUIConfig();
    txtNameMap.SetText(MapName(config));
    uIMapTrackOld.SetActive(false);
    uIMapTrack.SetActive(true);
    uIMapTrack.Init(config);
}

void HomeUI::ShowNewMapTrack(Action onDone) {
    const MapUIConfig* old = DataMapManager::Instance().GetMapUIConfig(uIMapTrack.GetMapType());
    if (old && uIMapTrack.IsActive()) {
        uIMapTrackOld.Init(*old);
        uIMapTrackOld.SetActive(true);
        uIMapTrackOld.Disappear();
    }
    const MapUIConfig& config = DataMapManager::Instance().GetCurrentMapUIConfig();
    uIMapTrack.Init(config);
    uIMapTrack.Appear();
    AfterUnscaled(kNewNameDelay, [this] {
        txtNameMap.SetText(MapName(DataMapManager::Instance().GetCurrentMapUIConfig()));
        txtNameMap.SetActive(true);
    });
    if (onDone) AfterUnscaled(kNewTrackSeconds, std::move(onDone));
}

void HomeUI::SetTextLevelInfoCurrentMap() {
    txtLevelInfoMap.SetText(DataMapManager::Instance().GetTextInfoCurrentMap());
}

void HomeUI::DisApeear() {
    PlayOut();
}

void HomeUI::ActiveCanvaseGroup() {
    SetInteractable(true);
}

void HomeUI::AppearModeGame() {
    if (!IsActive()) SetActive(true);
    isModeGameLayout = true;
    // The campaign's stages and maps stay as they are while a special run waits.
    btnSelectMap.SetActive(false);
    uIMapTrack.SetInteractable(false);
    objBottom.SetActive(false);
    btnSetting.SetActive(false);
    icDailyQuest.SetActive(false);
    tryCarCountDown.SetActive(false);
    icMasterPass.SetActive(false);
    icNoAds.SetActive(false);
    icDailyDiscount.SetActive(false);
    giftButtons.SetActive(false);
    btnLuckyMachine.SetActive(false);
    objBtnDeal1.SetActive(false);
    objBtnDeal2.SetActive(false);
}

void HomeUI::CheckTryCar() {
    DataTryCarManager& tryCars = DataTryCarManager::Instance();
    if (!tryCars.HasUntriedCar()) {
        tryCarCountDown.StopTimer();
        tryCarCountDown.SetActive(false);
        tryCars.isShowing = false;
        return;
    }
    if (tryCars.isShowing) return tryCarCountDown.SetActive(true);
    if (tryCars.CanShow()) {
        tryCars.ResetCountPlayed();
        return tryCarCountDown.StartCountDown(true);
    }
    // An offer that was running when the game was closed goes on where it was.
    const double since = (DateTime::Now() - tryCars.GetTimeCountDown()).TotalSeconds();
    if (isFirstOpen && since >= 0 && since < TryCarCountDown::kCountdownTime) tryCarCountDown.StartCountDown(false);
}

void HomeUI::OnClickPlay() {
    AudioManager::Instance().Click();
    // A special run waits behind home as the missions hub prepared it, and starts from here as it stands, for no
    // energy; should a normal race have taken its place meanwhile, the run is prepared again. The garage would
    // replace it.
    const ModeGame mode = DataModeGameController::Instance().modeGame;
    if (mode != ModeGame::Normal) {
        GameManager& race = GameManager::Instance();
        if (mode == ModeGame::DestroyTank && !race.IsTankRun()) race.InitMapDestroyTank();
        if (mode == ModeGame::SuperKart && !race.IsKartRun()) race.InitMapSuperKart();
        DisApeear();
        return Hub().OpenUiGamePlayModeGame();
    }
    if (StageNumber() > DataUserManager::Instance().configTesting.levelShowGarageUpdate) {
        EnergyManager::Instance().HasEnoughEnergy([this] {
            DisApeear();
            Hub().OpenGaragePlayGame();
        });
        return;
    }
    EnergyManager::Instance().UseEnergy([this] {
        GameManager::Instance().ReInitMap();
        DisApeear();
        Hub().OpenUiGamePlay(true);
    });
}

void HomeUI::OnClickGarage() {
    AudioManager::Instance().Click();
    Hub().OpenGara();
    FirebaseCtrl::Instance().LogEventActionUser(ActionScreen::click_gara);
}

void HomeUI::OnClickShop() {
    AudioManager::Instance().Click();
    Hub().OpenShop();
    FirebaseCtrl::Instance().LogEventActionUser(ActionScreen::click_shop);
}

void HomeUI::OnClickSelectMap() {
    AudioManager::Instance().Click();
    if (objActiveSelectMap.IsActive()) return;
    objActiveSelectMap.SetActive(true);
    Hub().OpenSelectMap();
}

void HomeUI::OnClickDailyQuest() {
    Hub().OpenQuest();
}

void HomeUI::Setting() {
    AudioManager::Instance().Click();
    Hub().Get<UISetting>().Appear();
    AdsManager::Instance().ShowForceAds(AddButton::mainmenu_Setting_on);
}

void HomeUI::OnClickTryCar() {
    AudioManager::Instance().Click();
    Hub().Get<UITryCar>().Show();
}

} // namespace ribbon
