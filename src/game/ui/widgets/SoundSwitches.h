#pragma once

#include "game/ui/widgets/ButtonToggle.h"

namespace ribbon {

/// The music, sound and vibration switches that the settings popup and the pause popup share, as members of the popup
/// that holds them. A whole row takes the tap; its switch follows.
class SoundSwitches {
public:
    explicit SoundSwitches(Widget& popup);

    /// Sets the switches to the sound hub's state at once, without their animation.
    void CheckSound();

private:
    void Music();
    void Sound();
    void Vibro();

    ButtonToggle btnTgMusic;
    ButtonToggle btnTgSound;
    ButtonToggle btnTgVibro;
    Button btnMusic;
    Button btnSound;
    Button btnVibro;
};

} // namespace ribbon
