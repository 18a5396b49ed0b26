#include "game/core/AudioManager.h"
#include "game/home/HomeUI.h"
#include "game/home/UISelectMap.h"
#include "game/raceflow/GameManager.h"
#include "game/services/AdsManager.h"
#include "game/ui/UIManager.h"

// The ways to the home screen and to the map selection.
namespace ribbon {

void UIManager::OpenManiMenu() {
    Get<HomeUI>().Appear();
    AudioManager::Instance().Click();
    AdsManager::Instance().ShowForceAds(AddButton::mainmenu_Play);
}

void UIManager::AppearHomeFromGarage() {
    Get<HomeUI>().Appear();
}

void UIManager::LevelRWToHome() {
    Get<HomeUI>().Appear();
}

void UIManager::OpenSelectMap() {
    Get<HomeUI>().DisApeear();
    Get<UISelectMap>().Show();
    AudioManager::Instance().Click();
}

void UIManager::ChangeMapTrack() {
    Get<HomeUI>().ShowNewMapTrack();
    // The race behind the menu is of the new map from now on.
    GameManager::Instance().ReInitMap();
}

} // namespace ribbon
