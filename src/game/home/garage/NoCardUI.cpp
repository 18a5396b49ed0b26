/*
 * Plays the popup in once and out again by either button; the IsOpen checks turn a repeated call
 * into nothing, with no second click or quest screen.
 */
#include "game/home/garage/NoCardUI.h"

#include "game/core/AudioManager.h"
#include "game/ui/UIManager.h"

namespace ribbon {

void NoCardUI::Appear() {
    if (!IsOpen()) PlayIn(Mask::Held);
}

void NoCardUI::DisAppear() {
    if (!IsOpen()) return;
    AudioManager::Instance().Click();
    PlayOut();
}

void NoCardUI::OpenMission() {
    if (!IsOpen()) return;
    AudioManager::Instance().Click();
    PlayOut();
    UIManager& hub = UIManager::Instance();
    hub.DisableUiGarage();
    hub.links.openDailyQuests();
}

} // namespace ribbon
