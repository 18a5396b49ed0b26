#pragma once

#include "game/ui/AnimatedScreen.h"

namespace ribbon {

/// Tells that the lucky event is on: how long it has left, and that three coins from the races open the slot machine.
/// Its Race button closes it and the home screen's arrival chain goes on; left open until the event is over, it closes
/// by itself and the chain does not run.
class UIPopupLuckyMachine : public AnimatedScreen {
public:
    UIPopupLuckyMachine();

    void Show();
    void Hide();

private:
    void Update() override;
    void OnHideDone() override;
    void OnClickRace();

    Text txtTimeCountDown{*this, "txtTimeCountDown"};
    Button btnRace{*this, "btnRace", [this] { OnClickRace(); }};
    float remainingTime = -1; ///< seconds
    bool runsChain = false;   ///< the chain goes on once it has gone
};

} // namespace ribbon
