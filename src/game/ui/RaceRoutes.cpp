// The routes of the race and its results: from the menus to the start, from the finish to the results, and from the
// results back to a prepared race behind the menus.

#include "engine/data/PreferenceStore.h"
#include "game/core/AudioManager.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataMapManager.h"
#include "game/data/DataModeGameController.h"
#include "game/data/DataUserManager.h"
#include "game/features/chests/UIOpenChest.h"
#include "game/features/luckymachine/UILuckyMachine.h"
#include "game/features/missions/UIMission.h"
#include "game/home/garage/GaraUIManager.h"
#include "game/raceflow/GameManager.h"
#include "game/raceflow/UIEndGame.h"
#include "game/raceflow/UIMainGameplay.h"
#include "game/raceflow/boss/UIEndGameBoss.h"
#include "game/raceflow/boss/UiBossInfo.h"
#include "game/raceflow/kart/UISuperKart.h"
#include "game/raceflow/tank/TankGoal.h"
#include "game/raceflow/tank/UIDestroyTank.h"
#include "game/raceflow/tank/UIFailDestroyTank.h"
#include "game/services/AdsManager.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

/// Below this opened stage the results always lead home, whatever the remote switch says.
constexpr int kFirstStageThroughGarage = 3;
/// The player level from which races count toward the rating prompt.
constexpr int kLevelRate = 9;
/// The rating prompt comes every this many races.
constexpr int kRaceCountRate = 3;

} // namespace

void UIManager::OpenUiGamePlay(bool isFromGara) {
    if (isFromGara) {
        Get<GaraUIManager>().Close(false);
    } else {
        HideBossResults();
    }
    HideUIInfoUser();
    if (DataMapManager::Instance().IsBossRace()) {
        // The intro leads into this race, so home's arrival chain has nothing more to show before it.
        isShowUIInfoBoss = true;
        return Get<UiBossInfo>().Show(UiBossInfo::Then::RaceHud);
    }
    Get<UIMainGameplay>().Init();
}

void UIManager::OpenUiGamePlayModeGame() {
    HideUIInfoUser();
    Get<UIMainGameplay>().Init();
}

void UIManager::OnGamePlay() {
    AudioManager::Instance().Click();
    if (links.isHomeShowing()) links.homeDisappear();
    Get<GaraUIManager>().LetViewGo();
    Get<UIMainGameplay>().Appear();
    if (DataModeGameController::Instance().modeGame == ModeGame::DestroyTank) Get<UIDestroyTank>().Show();
    if (GameManager::IsKartRace()) Get<UISuperKart>().SetActive(true);
}

void UIManager::OnGamePlayTryCar() {
    AudioManager::Instance().Click();
    if (links.isHomeShowing()) links.homeDisappear();
    Get<GaraUIManager>().LetViewGo();
    Get<UIMainGameplay>().AppearTryCar();
}

void UIManager::AddDataFinishGame(int pos, int indexInfo, float time) {
    if (!DataMapManager::Instance().IsBossRace()) return Get<UIEndGame>().Finish(pos, indexInfo, time);
    if (indexInfo == 0) Get<UIEndGameBoss>().AddTimeFinish(time);
}

void UIManager::ShowEndgame(int pos) {
    AddCountPlayForRate();
    if (DataMapManager::Instance().IsBossRace()) {
        Get<UIMainGameplay>().DisAppear(false);
        Get<UIEndGameBoss>().Show(pos);
    } else {
        Get<UIMainGameplay>().DisAppear(true);
        Get<UIEndGame>().Appear(pos);
    }
    // After the results have shown the stage that was raced.
    if (GameManager::IsKartRace()) DoneKartRace();
    Get<GaraUIManager>().MakeViewAgain();
    AdsManager::Instance().ShowForceAds(AddButton::gameplay_win);
}

void UIManager::DoneKartRace() {
    UIMission::DoneSuperKart();
    DataLevelManager& levels = DataLevelManager::Instance();
    ++levels.levelSuperKart;
    levels.SaveLevelSuperKart();
    Prefs().Flush();
}

void UIManager::EndKartRace() {
    Get<UIEndGame>().DisApeear();
    // A special run never leads into the campaign: the chests' way home prepares the next normal race.
    DataModeGameController::Instance().SetModeGame(ModeGame::Normal);
    Get<UIOpenChest>().Show(ModeGame::SuperKart);
}

void UIManager::ShowUiEndDestroyTank() {
    DataModeGameController& modes = DataModeGameController::Instance();
    if (modes.modeGame != ModeGame::DestroyTank) return;
    Get<UIMainGameplay>().DisAppear(true);
    if (IsShowing<UIDestroyTank>()) Get<UIDestroyTank>().Hide();
    if (modes.countTargetDestroy < kTankTargets) return Get<UIFailDestroyTank>().Show();
    UIMission::DoneDestroyTank();
    ShowTankResult();
}

void UIManager::ShowTankResult() {
    // The day's run is won: its chests, whose way home leaves the run as its other ends do.
    Get<UIOpenChest>().Show(ModeGame::DestroyTank);
}

void UIManager::LeaveTankRun() {
    DataModeGameController& modes = DataModeGameController::Instance();
    if (modes.modeGame != ModeGame::Normal) modes.SetModeGame(ModeGame::Normal);
    GameManager::Instance().ReInitMap();
    AudioManager::Instance().Menu();
    HomeAppears();
}

void UIManager::ResetFinish() {
    Get<UIEndGame>().ResetListFinish();
}

void UIManager::CallFinishActivePlayerInfoEndGame() {
    Get<UIEndGame>().FinishActivePlayer();
}

void UIManager::Appear1UIEdnGame() {
    Get<UIEndGame>().Appear();
}

void UIManager::AppearHomeFromEndGame() {
    Get<UIEndGame>().DisApeear();
    ShowUIWhenEndGame();
}

void UIManager::HideBossResults() {
    if (IsShowing<UIEndGameBoss>()) Get<UIEndGameBoss>().Hide();
}

void UIManager::AppearHomeFromEndBoss() {
    HideBossResults();
    ShowUIWhenEndGame();
}

void UIManager::AppearHomeFromEndBoss(bool isWin) {
    GameManager::Instance().ReInitMap();
    HideBossResults();
    if (raceLinks.showHomeFromBoss) return raceLinks.showHomeFromBoss(isWin);
    HomeAppears();
}

void UIManager::ShowLuckyMachine() {
    Get<UILuckyMachine>().Show();
    Get<UIEndGame>().DisApeear();
}

void UIManager::ShowHome() {
    ShowUIWhenEndGame();
}

void UIManager::ShowUIWhenEndGame() {
    GameManager::Instance().ReInitMap();
    const int opened = DataMapManager::Instance().GetLevelUnlockItem();
    if (opened < DataUserManager::Instance().configTesting.levelShowGarageUpdate || opened < kFirstStageThroughGarage) {
        return HomeAppears();
    }
    ShowUIInfoUser();
    if (raceLinks.canShowBuyNewCar && raceLinks.canShowBuyNewCar()) {
        ShowBuyNewCar();
    } else {
        OpenGaragePlayGame();
    }
}

void UIManager::AddCountPlayForRate() {
    DataUserManager& user = DataUserManager::Instance();
    user.isShowRate = false;
    if (DataLevelManager::Instance().level < kLevelRate) return;
    if (++user.countGamePlayRate > kRaceCountRate) user.countGamePlayRate = 0;
}

void UIManager::HomeAppears() {
    links.homeAppear();
}

} // namespace ribbon
