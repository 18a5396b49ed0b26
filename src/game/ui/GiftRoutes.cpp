#include <numeric>

#include "game/core/AudioManager.h"
#include "game/data/CarDataBaseManager.h"
#include "game/features/dailyreward/UIDailyReward.h"
#include "game/features/rewardprogress/RwProcessUI.h"
#include "game/home/garage/GaraUIManager.h"
#include "game/raceflow/levelreward/UILevelRW.h"
#include "game/services/AdsManager.h"
#include "game/ui/UIManager.h"

// The ways into the login calendar and the two gifts, and on from the gifts once they are over.
namespace ribbon {
namespace {

/// Every stat and special line of the selected car is at its top.
bool IsSelectedCarFullyUpgraded() {
    const CarDataBaseManager& cars = CarDataBaseManager::Instance();
    const int selected = cars.data.indexSelectCar;
    const CarDataObject& car = cars.Get(selected);
    const auto& state = cars.StateOf(selected);
    const int steps = std::accumulate(state.valueLevelUpgrade.begin(), state.valueLevelUpgrade.end(), 0);
    return steps >= StatLine::Count * car.levelUpgrade &&
           std::ranges::all_of(state.valuelevelSpecial, [&](int level) { return level >= car.levelUpgradeSpecial; });
}

/// A gift takes the place of the screen it was opened from: home, or the garage, which gives way as it does to the
/// quests.
void LeaveForGift(UIManager& hub) {
    AudioManager::Instance().Click();
    hub.isGiftFromPlay = false;
    if (hub.IsShowing<GaraUIManager>()) {
        GaraUIManager& garage = hub.Get<GaraUIManager>();
        hub.isGiftFromPlay = garage.State() == StateUI::Play;
        garage.CloseToMission();
    } else if (hub.links.isHomeShowing()) {
        hub.links.homeDisappear();
    }
    hub.ShowUIInfoUser();
}

} // namespace

void UIManager::OpenDaily() {
    AudioManager::Instance().Click();
    links.homeDisappear();
    Get<UIDailyReward>().Init();
    AdsManager::Instance().ShowForceAds(AddButton::mainmenu_Daily_on);
}

void UIManager::OpenRewardProgress() {
    LeaveForGift(*this);
    Get<RwProcessUI>().Appear();
}

void UIManager::OpenLevelReward() {
    LeaveForGift(*this);
    Get<UILevelRW>().Appear();
}

void UIManager::LeaveGift(bool mayOfferCar) {
    AudioManager::Instance().Menu();
    links.reInitMap();
    if (std::exchange(isGiftFromPlay, false)) return OpenGaragePlayGame();
    ShowUIInfoUser();
    if (mayOfferCar && raceLinks.canShowBuyNewCar && raceLinks.canShowBuyNewCar()) return ShowBuyNewCar();
    IsSelectedCarFullyUpgraded() ? LevelRWToGaraCar() : LevelRWToGara();
}

} // namespace ribbon
