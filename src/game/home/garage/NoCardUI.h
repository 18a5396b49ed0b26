#pragma once

#include "game/ui/AnimatedScreen.h"

namespace ribbon {

/// Says that part cards come from the daily quests and the mission chests, and offers the way to the quests.
class NoCardUI : public AnimatedScreen {
public:
    NoCardUI() : AnimatedScreen("NoCardUI") {}

    void Appear();
    void DisAppear();
    void OpenMission();

private:
    Button btnClose{*this, "btnClose", [this] { DisAppear(); }};
    Button btnMission{*this, "btnMission", [this] { OpenMission(); }};
};

} // namespace ribbon
