/*
 * Counts down the event's remaining time while the popup is open and, once it has gone, decides
 * through runsChain whether the home screen is set up again. Hide raises the flag before the exit
 * plays, and OnHideDone acts on it; running out of time lowers it before the popup is switched
 * off.
 */
#include "game/features/luckymachine/UIPopupLuckyMachine.h"

#include "game/core/AudioManager.h"
#include "game/features/luckymachine/DataLuckyMachine.h"
#include "game/features/luckymachine/LuckyMachineCountDown.h"
#include "game/home/HomeUI.h"

namespace ribbon {

UIPopupLuckyMachine::UIPopupLuckyMachine() : AnimatedScreen("UIPopupLuckyMachine") {}

void UIPopupLuckyMachine::Show() {
    runsChain = false;
    PlayIn();
    Update();
}

void UIPopupLuckyMachine::Update() {
    if (!IsOpen()) return;
    remainingTime = static_cast<float>(DataLuckyMachine::Instance().TimeLeft().TotalSeconds());
    txtTimeCountDown.SetText(LuckyMachineCountDown::TimeText(remainingTime));
    if (remainingTime <= 0) {
        // Over while it was open: nothing is left to announce.
        runsChain = false;
        SetActive(false);
    }
}

void UIPopupLuckyMachine::OnClickRace() {
    if (!IsOpen()) return;
    AudioManager::Instance().Click();
    Hide();
}

void UIPopupLuckyMachine::Hide() {
    runsChain = true;
    PlayOut();
}

void UIPopupLuckyMachine::OnHideDone() {
    // The flag is cleared as it is read, so one Hide leads to one SetUpUI at most.
    if (!std::exchange(runsChain, false)) return;
    if (HomeUI* home = HomeUI::Find()) home->SetUpUI(false);
}

} // namespace ribbon
