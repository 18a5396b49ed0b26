#include "game/ui/UISetting.h"

#include "engine/time/FrameClock.h"
#include "game/core/AudioManager.h"
#include "game/raceflow/GameManager.h"
#include "game/services/AdsManager.h"

namespace ribbon {

void UISetting::Appear() {
    Clock().SetScale(0);
    PlayIn();
    switches.CheckSound();
}

void UISetting::Close() {
    if (!IsOpen()) return;
    AudioManager& audio = AudioManager::Instance();
    audio.Click();
    AdsManager::Instance().ShowForceAds(AddButton::mainmenu_Setting_off);
    PlayOut();
    Clock().SetScale(1);
    // Over a race, which its pause silenced, the settings give the race back its sound as it goes on.
    const GameManager* race = GameManager::Find();
    if (race && race->IsGameplay()) audio.BackFromShop();
}

} // namespace ribbon
