/*
 * Binds three buttons to the audio settings and shows each setting on a knob. CheckSound places
 * the knobs when the popup opens, and each click flips one setting and slides its knob to the new
 * state. Music and effects are stored as muted, so their knobs show the opposite of the flag,
 * while vibration is stored as on.
 */
#include "game/ui/widgets/SoundSwitches.h"

#include "game/core/AudioManager.h"

namespace ribbon {

SoundSwitches::SoundSwitches(Widget& popup)
    : btnTgMusic(popup, "btnTgMusic"),
      btnTgSound(popup, "btnTgSound"),
      btnTgVibro(popup, "btnTgVibro"),
      btnMusic(popup, "btnMusic", [this] { Music(); }),
      btnSound(popup, "btnSound", [this] { Sound(); }),
      btnVibro(popup, "btnVibro", [this] { Vibro(); }) {}

void SoundSwitches::CheckSound() {
    const AudioManager& audio = AudioManager::Instance();
    // Set without a slide: muted music puts the knob at 0 at once.
    btnTgMusic.SetUi(!audio.IsMuteMusic());
    btnTgSound.SetUi(!audio.IsMuteFx());
    btnTgVibro.SetUi(audio.IsVibro);
}

void SoundSwitches::Music() {
    AudioManager& audio = AudioManager::Instance();
    audio.Click();
    audio.SetMuteMusic(!audio.IsMuteMusic());
    // Read again after the change, so the knob follows the setting as it now stands.
    btnTgMusic.TweenClick(!audio.IsMuteMusic());
    audio.MuteMusic();
}

void SoundSwitches::Sound() {
    AudioManager& audio = AudioManager::Instance();
    // Before the change: switching effects off is heard, switching them on is not.
    audio.Click();
    audio.SetMuteFx(!audio.IsMuteFx());
    btnTgSound.TweenClick(!audio.IsMuteFx());
    audio.MuteFX();
}

void SoundSwitches::Vibro() {
    AudioManager& audio = AudioManager::Instance();
    audio.Click();
    audio.SetVibro(!audio.IsVibro);
    btnTgVibro.TweenClick(audio.IsVibro);
}

} // namespace ribbon
