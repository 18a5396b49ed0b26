/*
 * Loads the listed templates one after another in a coroutine and counts them, which is all the
 * progress query goes by.
 */
#include "game/ui/UIPrefabsManager.h"

#include "game/ui/ScreenTemplate.h"

namespace ribbon {
namespace {

constexpr std::array kTemplates{
    "UIDeal1",         "UIDeal2",     "UIBonusNitro",        "UILuckyMachine", "UIUnlockedCar",
    "UINotEnoughCash", "UITutorial",  "UIPopupMasterPass",   "UISetting",      "UIDailyReward",
    "UIBonusShield",   "UIRate",      "UIPopupLuckyMachine", "UIRemoveAds",    "UiBossInfo",
    "UIEndGameBoss",   "UIComingSoon"};

} // namespace

Routine UIPrefabsManager::Init() {
    // The progress test is an equality, so a second run that counted on from 17 would never report
    // 1 again.
    amountLoad = 0;
    for (const char* name : kTemplates) {
        co_await NextFrame();
        ScreenTemplate::Load(name);
        ++amountLoad;
    }
}

float UIPrefabsManager::GetProcessLoad() const {
    return amountLoad == std::ssize(kTemplates) ? 1 : 0;
}

} // namespace ribbon
