#pragma once

#include "game/core/SingletonAbstract.h"
#include "game/data/DataModeGameController.h"
#include "game/ui/AnimatedScreen.h"
#include "game/ui/widgets/TimerMission.h"

namespace ribbon {

/// One special mode's card on the missions hub: locked with the level that opens it, playable, or done for the day,
/// with or without the ad that lifts the day's lock.
class MissionCard : public Widget {
public:
    MissionCard(Widget& parent, std::string name, ModeGame mode);

    /// Shows what the mode offers today.
    void Init();
    ModeGame Mode() const { return mode; }

private:
    /// What the mode is raced in, as a picture source; empty when there is nothing to show.
    std::string RacerPicture() const;
    void OnClickPlay();
    void OnClickAdsReset();

    ModeGame mode;
    Button btnPlay{*this, "btnPlay", [this] { OnClickPlay(); }};
    Button btnAdsReset{*this, "btnAdsReset", [this] { OnClickAdsReset(); }};
    Image imgCar{*this, "imgCar"}; ///< what the mode is raced in
    Group objDone{*this, "objDone"};
    Group objLock{*this, "objLock"};
    Text txtLevel{objLock, "txtLevel"};
};

/// The missions hub, from which the two special modes start: each can be played once a day, and once a day an ad lets
/// a finished mode be played again. A countdown tells how long until midnight opens them anew.
///
/// What it shows is worked out when it opens; a midnight that passes while it is open changes nothing until the next.
/// Opened over a special run that waits behind home, its back button gives that run up for the normal race.
class UIMission : public SingletonAbstract<UIMission, AnimatedScreen> {
public:
    UIMission();

    void Show();
    /// Opens the hub and, a moment later, the start of that mode; any other mode opens the hub alone.
    void ShowModeGame(ModeGame modeGame);
    void Hide();

    /// A run of the mode was completed now.
    static void DoneSuperKart();
    static void DoneDestroyTank();

    MissionCard& Card(ModeGame mode) { return mode == ModeGame::DestroyTank ? cardDestroyTank : cardSuperKart; }

private:
    void Init();
    void OnBack();

    Button btnBack{*this, "btnBack", [this] { OnBack(); }};
    TimerMission timerMission{*this, "timerMission"};
    MissionCard cardSuperKart{*this, "cardSuperKart", ModeGame::SuperKart};
    MissionCard cardDestroyTank{*this, "cardDestroyTank", ModeGame::DestroyTank};
    Tween delayedPopup;
};

} // namespace ribbon
