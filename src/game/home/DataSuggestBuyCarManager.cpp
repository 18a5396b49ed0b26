/*
 * Counts the races driven in a row with one car and answers whether a new car should be suggested.
 * LateAwake fills the hub's links, through which the race and the menus reach CanShow and the
 * panel. Reason holds the rule; CanShow acts on it and restarts the count, while CanShowIcon only
 * asks.
 */
#include "game/home/DataSuggestBuyCarManager.h"

#include <numeric>

#include "game/data/CarDataBaseManager.h"
#include "game/home/UIBuyNewCar.h"
#include "game/ui/UIManager.h"

namespace ribbon {

void DataSuggestBuyCarManager::LateAwake() {
    UIManager* hub = UIManager::Find();
    if (!hub) return;
    hub->raceLinks.canShowBuyNewCar = [this] { return CanShow(); };
    MenuLinks& links = hub->links;
    links.showSuggestion.fill = [] { Hub().Get<UIBuyNewCar>().Show(); };
    links.setSuggestionActive.fill = [](bool isActive) {
        // Hiding reaches for the panel only while it is showing; showing always does.
        if (isActive || Hub().IsShowing<UIBuyNewCar>()) Hub().Get<UIBuyNewCar>().SetActive(isActive);
    };
    links.hideSuggestion.fill = [](bool isBuyCar) { Hub().Get<UIBuyNewCar>().Hide(isBuyCar); };
    links.isSuggestionShowing.fill = [] { return Hub().IsShowing<UIBuyNewCar>(); };
    links.clearSuggestionMarks.fill = [] { Hub().Get<UIBuyNewCar>().HideAllSelected(); };
}

void DataSuggestBuyCarManager::AddCount(int idCar) {
    canShowUI = true;
    if (idCar == suggestBuyCar.idCar) {
        ++suggestBuyCar.count;
    } else {
        suggestBuyCar = {idCar, 1};
    }
}

std::optional<MethodShow> DataSuggestBuyCarManager::Reason() const {
    const CarDataBaseManager& cars = CarDataBaseManager::Instance();
    if (cars.GetBuyNewCar().empty()) return std::nullopt;
    const int selected = cars.data.indexSelectCar;
    const auto& levels = cars.StateOf(selected).valueLevelUpgrade;
    const int steps = std::accumulate(levels.begin(), levels.end(), 0);
    // Checked before the count, so a fully upgraded selected car is reason enough after any number
    // of races. With a cap of 5 per line, the sum must reach 5 times StatLine::Count.
    if (steps >= StatLine::Count * cars.Get(selected).levelUpgrade) return MethodShow::MaxUpgrade;
    if (suggestBuyCar.count < kRacesBeforeSuggest) return std::nullopt;
    return MethodShow::LevelPlay;
}

bool DataSuggestBuyCarManager::CanShow() {
    const std::optional<MethodShow> reason = Reason();
    if (!reason) return false;
    methodShow = *reason;
    // Six more races with the same car bring the count from 1 back to 7.
    suggestBuyCar.count = 1;
    return true;
}

bool DataSuggestBuyCarManager::CanShowIcon() const {
    return Reason().has_value();
}

} // namespace ribbon
