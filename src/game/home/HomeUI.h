#pragma once

#include "game/core/EventManager.h"
#include "game/core/SingletonAbstract.h"
#include "game/features/gifts/GiftButtons.h"
#include "game/features/luckymachine/LuckyMachineCountDown.h"
#include "game/features/quests/NotiQuestUI.h"
#include "game/features/specialdeals/DealCountdown.h"
#include "game/home/TryCarCountDown.h"
#include "game/home/UIMapTrack.h"
#include "game/ui/AnimatedScreen.h"

namespace ribbon {

/// The menu between races, over the race that stands prepared behind it: the current map's stages, the Play button,
/// the ways to the garage and the map selection, the settings, and a column down each side for the day's things and
/// the offers.
///
/// Every arrival runs the arrival chain, which opens at most the first popup that is due and asks again when that
/// popup closes, so that the popups of the day come one after another. An arrival also plays, once, whatever a race
/// left pending on the track: a stage won, stars improved, a boss beaten.
class HomeUI : public SingletonAbstract<HomeUI, AnimatedScreen> {
public:
    HomeUI();

    /// Arrives on the home screen.
    void Appear();
    /// An arrival that first plays what a race left pending on the track.
    void Show() { Appear(); }
    /// An arrival after a boss race. After a lost one the chain does not run.
    void ShowFromBoss(bool isWin);
    /// Leaves the home screen.
    void DisApeear();
    /// Lets the screen take input again.
    void ActiveCanvaseGroup();
    /// The layout of a special run: the ways to the garage, the maps and the offers are hidden, and no chain runs.
    /// Play then starts the run that stands prepared, for no energy, until the next arrival.
    void AppearModeGame();
    bool IsModeGameLayout() const { return isModeGameLayout; }

    /// The arrival chain. The argument is not used.
    void SetUpUI(bool canShowSuggestCar = false);

    /// Builds the current map's track.
    void InitUIMapTrack();
    /// Swaps in the current map's track, the old one fading away.
    void ShowNewMapTrack(Action onDone = {});
    void SetTextLevelInfoCurrentMap();

    // Badges
    void InitNotiGarage();
    void NotiMasterPass();
    /// The quest badge: lit on a day whose quests have not been looked at, and then while a tier waits to be claimed.
    void NotiQuest();
    /// The quests are looked at: the badge is put out for the day.
    void CheckNotiQuest();
    /// The garage opens: its badge is seen.
    void DeactiveNotiGara();
    /// The missions badge: lit while a special mode waits to be played today, or to be played again for an ad.
    void InitNotiMission();
    /// The remove-ads button shows from level 3 until the ads have been removed.
    void CheckUINoAds();
    /// The shop's badge: lit while something of the daily deal is left that the shop has not shown.
    void InitNotiShop();
    /// The shop opens: its badge is seen for the day.
    void DeactiveNotiShop();

    UIMapTrack& MapTrack() { return uIMapTrack; }

    // Left by the results screens for the next arrival
    bool isUpdateAnimUIMap = false;     ///< the opened stage was won and the next one opened
    bool isUpdateStatsMap = false;      ///< a stage's stars or best time improved
    bool isUpdateAnimUIMapBoss = false; ///< a boss was beaten for the first time
    bool isMapComingSoon = false;       ///< the boss of the last map was beaten and no map follows

private:
    void LateAwake() override;
    void Start() override;
    void OnShowDone() override { ActiveCanvaseGroup(); }

    /// Shows and hides what depends on the player's progress.
    void SetLayout();
    /// Plays what is pending on the track, then runs the chain; or runs it at once.
    void PlayPendingThenChain();
    /// Each plays an update of the track under the input mask and then calls `onDone`: the raced stage and the next,
    /// or a beaten boss; the stars and time of the current stage.
    void UpdateUIMapTrack(Action onDone);
    void UpdateStatsMapTrack(Action onDone);
    /// The end of a track update: the track shows the true state, the mask goes, the chain runs.
    void FinishTrackUpdate();
    void CheckUIDailyReward();
    /// The rating prompt: at stage 6 after the first gift car was taken for an ad, at stage 8 after a race, and from
    /// then on every fourth race, until the player rates.
    void CheckUIRate();
    /// Whether a popup of the chain that holds back the later steps is open: the login reward, the season pass or the
    /// rating prompt.
    bool IsChainPopupShowing() const;
    /// The special deal's button while a deal is on offer, and its popup now and then.
    void CheckUIPackDeal();
    void OpenDeal1();
    void OpenDeal2();
    void CheckUILuckyMachine();
    void ShowLuckyMachine();
    bool CanRewardDaily() const;
    /// The hint of a feature that has come into sight, once, on an arrival that opened nothing else.
    void CheckTutorial();
    bool IsAnyPopupShowing() const;
    void CheckNoti();
    void CheckTryCar();

    // The offers: HomeOffers.cpp
    /// The starter pack: in the run in which the player first reaches its level or after the car suggestion asked for
    /// it, and once in each later run above level 3 when nothing else is open.
    void CheckUIStarterPack();
    void ShowStarterPackFirstSession();
    void ShowStarterPack();
    void OnAdsRemoved(const EventData& data);
    void OnClickNoAds();
    /// The daily discount's button, from its level on the days of its cycle that show it.
    void CheckUIDailyDiscount();
    void OnClickDailyDiscount();

    // The season pass: HomeMasterPass.cpp
    /// Whether the season pass has opened for the player.
    static bool IsMasterPassOpen();
    /// After a race that reached a tier, the pass opens by itself.
    void ShowMasterPassWhenDoneLevel();
    /// Once a season has ended, its rewards never taken.
    void ShowPopUpRewardMasterPass();
    void OnClickMasterPass();

    void OnClickPlay();
    void OnClickGarage();
    void OnClickShop();
    void OnClickSelectMap();
    void OnClickTryCar();
    void OnClickLuckyMachine();
    void OnClickDailyQuest();
    void OnClickChallenge();
    /// Whether the missions hub's button is there for the player.
    static bool IsMissionOpen();
    void Setting();

    Text txtNameMap{*this, "txtNameMap"};
    Text txtLevelInfoMap{*this, "txtLevelInfoMap"};
    UIMapTrack uIMapTrackOld{*this, "uIMapTrackOld"}; ///< the track of the map left behind, while it fades
    UIMapTrack uIMapTrack{*this, "uIMapTrack"};
    Button btnPlay{*this, "btnPlay", [this] { OnClickPlay(); }};
    Button btnSelectMap{*this, "btnSelectMap", [this] { OnClickSelectMap(); }};
    Button btnSetting{*this, "btnSetting", [this] { Setting(); }};
    Group objActiveSelectMap{btnSelectMap, "objActiveSelectMap"};
    Group objBottom{*this, "objBottom"};
    Button btnGarage{objBottom, "btnGarage", [this] { OnClickGarage(); }};
    Group objNotiGara{btnGarage, "objNotiGara"};
    Button btnShop{objBottom, "btnShop", [this] { OnClickShop(); }};
    Group objNotiShop{btnShop, "objNotiShop"};
    Group icDailyQuest{*this, "icDailyQuest"};
    Button btnDailyQuest{icDailyQuest, "btnDailyQuest", [this] { OnClickDailyQuest(); }};
    Group objNotiQuest{btnDailyQuest, "objNotiQuest"};
    NotiQuestUI notiQuestUI{icDailyQuest, "notiQuestUI"};
    Group icDailyDiscount{*this, "icDailyDiscount"};
    Button btnDailyDiscount{icDailyDiscount, "btnDailyDiscount", [this] { OnClickDailyDiscount(); }};
    Group icNoAds{*this, "icNoAds"};
    Button btnNoAds{icNoAds, "btnNoAds", [this] { OnClickNoAds(); }};
    TryCarCountDown tryCarCountDown{*this, "tryCarCountDown", [this] { OnClickTryCar(); }};
    Group icMasterPass{*this, "icMasterPass"};
    Button btnPopupMasterPass{icMasterPass, "btnPopupMasterPass", [this] { OnClickMasterPass(); }};
    Group notiMasterPass{btnPopupMasterPass, "notiMasterPass"};
    GiftButtons giftButtons{*this, "giftButtons"};
    Button btnLuckyMachine{*this, "btnLuckyMachine", [this] { OnClickLuckyMachine(); }};
    Button btnChallenge{*this, "btnChallenge", [this] { OnClickChallenge(); }};
    Group objNotiChallenge{btnChallenge, "objNotiChallenge"};
    LuckyMachineCountDown luckyMachineCountDown{btnLuckyMachine, "luckyMachineCountDown", btnLuckyMachine};
    Button objBtnDeal1{*this, "objBtnDeal1", [this] { OpenDeal1(); }};
    IconSpecialDealUI iconDeal1{objBtnDeal1, "iconSpecialDeal"};
    Button objBtnDeal2{*this, "objBtnDeal2", [this] { OpenDeal2(); }};
    IconSpecialDealUI iconDeal2{objBtnDeal2, "iconSpecialDeal"};

    bool canShowDeal = true;
    bool isFirstOpen = true; ///< the first arrival since the app was launched
    bool isModeGameLayout = false;
};

} // namespace ribbon
