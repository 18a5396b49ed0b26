/*
 * Freezes the race by setting the clock's scale to 0 and offers the ways out of the pause. Resume,
 * Home and Restart hide the screen, set the scale back to 1 and bring the sound back; Setting only
 * changes screens and leaves the clock stopped. Each of the four does nothing unless the screen is
 * open.
 */
#include "game/raceflow/UIGamePause.h"

#include "engine/time/FrameClock.h"
#include "game/core/AudioManager.h"
#include "game/data/DataModeGameController.h"
#include "game/raceflow/GameManager.h"
#include "game/raceflow/UIMainGameplay.h"
#include "game/raceflow/tank/UIDestroyTank.h"
#include "game/services/AdsManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UISetting.h"

namespace ribbon {

UIGamePause::UIGamePause() : AnimatedScreen("UIGamePause") {}

void UIGamePause::Appear() {
    AudioManager::Instance().GoShop();
    Clock().SetScale(0);
    PlayIn();
    switches.CheckSound();
}

void UIGamePause::Resume() {
    if (!IsOpen()) return;
    PlayOut();
    AdsManager::Instance().ShowForceAds(AddButton::gameplay_pause_resume);
    Clock().SetScale(1);
    AudioManager::Instance().BackFromShop();
}

void UIGamePause::Home() {
    if (!IsOpen()) return;
    AudioManager& audio = AudioManager::Instance();
    audio.Click();
    audio.Menu();
    audio.BackFromShop();
    PlayOut();
    Clock().SetScale(1);
    DataModeGameController& modes = DataModeGameController::Instance();
    if (Hub().IsShowing<UIDestroyTank>()) Hub().Get<UIDestroyTank>().Hide();
    // The mode is put back before ReInitMap, so that the map behind the home screen is prepared in
    // the normal mode.
    if (modes.modeGame != ModeGame::Normal) modes.SetModeGame(ModeGame::Normal);
    AdsManager::Instance().ShowForceAds(AddButton::gameplay_quit);
    GameManager::Instance().ReInitMap();
    UIManager& hub = Hub();
    hub.Get<UIMainGameplay>().DisAppear(true);
    hub.HomeAppears();
}

void UIGamePause::Restart() {
    if (!IsOpen()) return;
    AudioManager::Instance().Click();
    PlayOut();
    Clock().SetScale(1);
    // The pause silenced the race; the new one must be heard.
    AudioManager::Instance().BackFromShop();
    GameManager& race = GameManager::Instance();
    // Rebuilds by mode, and a car trial gets its same car again. It has to precede StartButton,
    // which starts the race prepared here.
    race.RestartRace();
    // Should a booster offer keep the race from starting, the start area must be there for the next press.
    Hub().Get<UIMainGameplay>().Init();
    race.StartButton();
}

void UIGamePause::Setting() {
    if (!IsOpen()) return;
    PlayOut();
    Hub().Get<UISetting>().Appear();
}

void UIGamePause::OnHideDone() {
    // Sounds however the screen was left. Resume and Setting rely on it, having no click of their
    // own.
    AudioManager::Instance().Click();
}

} // namespace ribbon
