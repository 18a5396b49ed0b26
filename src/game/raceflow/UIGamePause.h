#pragma once

#include "game/ui/AnimatedScreen.h"
#include "game/ui/widgets/SoundSwitches.h"

namespace ribbon {

/// The race's pause popup: resume, home, restart and settings, and the music, sound and vibration switches. It stops
/// game time while it is open and silences the race's cars, effects and obstacles.
class UIGamePause : public AnimatedScreen {
public:
    UIGamePause();

    void Appear();
    void Resume();
    void Home();
    /// Prepares the race again and presses start, so that a booster offer that is due comes first.
    void Restart();
    void Setting();

private:
    void OnHideDone() override;

    SoundSwitches switches{*this};
    Button btnResume{*this, "btnResume", [this] { Resume(); }};
    Button btnHome{*this, "btnHome", [this] { Home(); }};
    Button btnRestart{*this, "btnRestart", [this] { Restart(); }};
    Button btnSetting{*this, "btnSetting", [this] { Setting(); }};
};

} // namespace ribbon
