#pragma once

#include "game/ui/AnimatedScreen.h"
#include "game/ui/widgets/SoundSwitches.h"

namespace ribbon {

/// The settings popup: music, sound effects and vibration, each a switch. It stops the game while it is open, so a
/// race paused beneath it goes on when it closes, and is heard again.
class UISetting : public AnimatedScreen {
public:
    UISetting() : AnimatedScreen("UISetting") {}

    void Appear();
    void Close();

private:
    SoundSwitches switches{*this};
    Button btnClose{*this, "btnClose", [this] { Close(); }};
};

} // namespace ribbon
