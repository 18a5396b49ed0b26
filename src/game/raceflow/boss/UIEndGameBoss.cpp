/*
 * Shows the win panel for place 0 and the lose panel for any other, then saves the stage either
 * way.
 */
#include "game/raceflow/boss/UIEndGameBoss.h"

#include "game/data/DataMapManager.h"
#include "game/home/HomeUI.h"
#include "game/raceflow/boss/BossStageProgress.h"
#include "game/ui/UIManager.h"

namespace ribbon {

void UIEndGameBoss::Show(int pos) {
    uIWinBoss.SetActive(false);
    uILoseBoss.SetActive(false);
    Hub().HideUIInfoUser();
    PlayIn();
    pos == 0 ? uIWinBoss.Show() : uILoseBoss.Show();
    SaveData(pos);
}

void UIEndGameBoss::SaveData(int /*pos*/) {
    const bool isFirst = SaveBossStage(DataMapManager::Instance(), _timeRacePlayer);
    // Set on every finish, so a replay clears the flag.
    if (HomeUI* home = HomeUI::Find()) home->isUpdateAnimUIMapBoss = isFirst;
}

} // namespace ribbon
