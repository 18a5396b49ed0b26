/*
 * Shows the goal minus the wrecked count, so 22 wrecked of 30 reads 8, and hands over to the hub
 * when closed.
 */
#include "game/raceflow/tank/UIFailDestroyTank.h"

#include "game/core/AudioManager.h"
#include "game/data/DataModeGameController.h"
#include "game/raceflow/tank/TankGoal.h"
#include "game/ui/UIManager.h"

namespace ribbon {

UIFailDestroyTank::UIFailDestroyTank() : AnimatedScreen("UIFailDestroyTank") {}

void UIFailDestroyTank::Show() {
    PlayIn(Mask::Held);
    txtTargetLeft.SetNumber(kTankTargets - DataModeGameController::Instance().countTargetDestroy);
}

void UIFailDestroyTank::OnClickClose() {
    // A click that comes when the screen is not open must not leave the run again.
    if (!IsOpen()) return;
    PlayOut(Mask::Held);
    Hub().LeaveTankRun();
    AudioManager::Instance().Click();
}

} // namespace ribbon
