#pragma once

#include "game/raceflow/boss/UILoseBoss.h"
#include "game/raceflow/boss/UIWinBoss.h"
#include "game/ui/AnimatedScreen.h"

namespace ribbon {

/// The results of a boss race, in place of the usual table: the win panel or the lose panel. Opening it writes the boss
/// stage's progress, before any button is pressed.
class UIEndGameBoss : public AnimatedScreen {
public:
    UIEndGameBoss() : AnimatedScreen("UIEndGameBoss") {}

    /// The player's race time, seconds.
    void AddTimeFinish(float t) { _timeRacePlayer = t; }
    /// `pos` is the player's place, 0 for first.
    void Show(int pos);
    void Hide() { SetActive(false); }

    UIWinBoss& WinPanel() { return uIWinBoss; }
    UILoseBoss& LosePanel() { return uILoseBoss; }

private:
    void SaveData(int pos);

    UIWinBoss uIWinBoss{*this, "uIWinBoss"};
    UILoseBoss uILoseBoss{*this, "uILoseBoss"};
    float _timeRacePlayer = 0;
};

} // namespace ribbon
