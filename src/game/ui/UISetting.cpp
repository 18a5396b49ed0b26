#include "game/ui/UISetting.h"

#include "engine/time/FrameClock.h"
#include "game/core/AudioManager.h"
#include "game/services/AdsManager.h"

namespace ribbon {

void UISetting::Appear() {
    Clock().SetScale(0);
    PlayIn();
    CheckSound();
}

void UISetting::CheckSound() {
    const AudioManager& audio = AudioManager::Instance();
    btnTgMusic.SetUi(!audio.IsMuteMusic());
    btnTgSound.SetUi(!audio.IsMuteFx());
    btnTgVibro.SetUi(audio.IsVibro);
}

void UISetting::Music() {
    AudioManager& audio = AudioManager::Instance();
    audio.Click();
    audio.SetMuteMusic(!audio.IsMuteMusic());
    btnTgMusic.TweenClick(!audio.IsMuteMusic());
    audio.MuteMusic();
}

void UISetting::Sound() {
    AudioManager& audio = AudioManager::Instance();
    // Before the change: switching effects off is heard, switching them on is not.
    audio.Click();
    audio.SetMuteFx(!audio.IsMuteFx());
    btnTgSound.TweenClick(!audio.IsMuteFx());
    audio.MuteFX();
}

void UISetting::Vibro() {
    AudioManager& audio = AudioManager::Instance();
    audio.Click();
    audio.SetVibro(!audio.IsVibro);
    btnTgVibro.TweenClick(audio.IsVibro);
}

void UISetting::Close() {
    if (!IsOpen()) return;
    AudioManager::Instance().Click();
    AdsManager::Instance().ShowForceAds(AddButton::mainmenu_Setting_off);
    PlayOut();
    Clock().SetScale(1);
}

} // namespace ribbon
