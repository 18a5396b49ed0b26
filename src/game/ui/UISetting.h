#pragma once

#include "game/ui/AnimatedScreen.h"
#include "game/ui/widgets/ButtonToggle.h"

namespace ribbon {

/// The settings popup: music, sound effects and vibration, each a switch. It stops the game while it is open, so a
/// race paused beneath it goes on when it closes.
class UISetting : public AnimatedScreen {
public:
    UISetting() : AnimatedScreen("UISetting") {}

    void Appear();
    void Close();

private:
    void CheckSound();
    void Music();
    void Sound();
    void Vibro();

    ButtonToggle btnTgMusic{*this, "btnTgMusic"};
    ButtonToggle btnTgSound{*this, "btnTgSound"};
    ButtonToggle btnTgVibro{*this, "btnTgVibro"};
    Button btnMusic{*this, "btnMusic", [this] { Music(); }};
    Button btnSound{*this, "btnSound", [this] { Sound(); }};
    Button btnVibro{*this, "btnVibro", [this] { Vibro(); }};
    Button btnClose{*this, "btnClose", [this] { Close(); }};
};

} // namespace ribbon
