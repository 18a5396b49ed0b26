/*
 * Shows one of two panels for a chosen special mode and, on start, hands the mode to the
 * controller, has its map built and switches home to the matching layout. Closing is staged: Hide
 * stores a follow-up, and OnHideDone runs it after the exit animation.
 */
#include "game/features/missions/UIPopupMission.h"

#include "game/core/AudioManager.h"
#include "game/data/DataModeGameController.h"
#include "game/features/missions/UIMission.h"
#include "game/home/HomeUI.h"
#include "game/raceflow/GameManager.h"
#include "game/services/FirebaseCtrl.h"
#include "game/ui/UIManager.h"

namespace ribbon {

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
    // Drops a follow-up left by an earlier closing.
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
    DataModeGameController& modes = DataModeGameController::Instance();
    modes.SetModeGame(mode);
    // Behind home, where its Play leads into it.
    GameManager& race = GameManager::Instance();
    mode == ModeGame::DestroyTank ? race.InitMapDestroyTank() : race.InitMapSuperKart();
    if (HomeUI* home = HomeUI::Find()) home->AppearModeGame();
    // The hub leaves only after this popup has gone, and is looked up then, as it may no longer
    // exist.
    Hide([] {
        if (UIMission* hub = UIMission::Find()) hub->Hide();
    });
    // The start time is stored before home refreshes its mission notice below.
    modes.NotiInfo(mode).notiDay = DateTime::Now();
    modes.SaveNotiInfo(mode);
    if (HomeUI* home = HomeUI::Find()) home->InitNotiMission();
    FirebaseCtrl::Instance().LogEventMission(mode == ModeGame::DestroyTank ? ActionInMission::destroyTank
                                                                           : ActionInMission::superKart);
}

void UIPopupMission::OnHideDone() {
    // The member is emptied before the call, so the follow-up runs once and may itself set a new
    // one.
    if (Action then = std::exchange(onHidden, {})) then();
}

} // namespace ribbon
