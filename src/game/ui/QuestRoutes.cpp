/*
 * Opens the daily quests and tells them whether home or the garage sent the player; only the route
 * from home clicks and asks for an ad.
 */
#include "game/core/AudioManager.h"
#include "game/features/quests/UIDailyQuest.h"
#include "game/home/HomeUI.h"
#include "game/services/AdsManager.h"
#include "game/ui/UIManager.h"

// The ways to the daily quests.
namespace ribbon {

void UIManager::OpenQuest() {
    if (HomeUI* home = HomeUI::Find()) home->CheckNotiQuest();
    Get<UIDailyQuest>().Appear(UIDailyQuest::From::Home);
    AudioManager::Instance().Click();
    AdsManager::Instance().ShowForceAds(AddButton::mainmenu_Quest_on);
}

void UIManager::OpenQuestFromGara() {
    Get<UIDailyQuest>().Appear(UIDailyQuest::From::Garage);
}

} // namespace ribbon
