/*
 * Shows one stat line of a car and sells its next step for cash. The row's place in its list picks
 * the line, so the rows must stand in the order of the titles. Init sets the car and Refresh
 * redraws from the saved state; UpgradeButton changes that state, then redraws, saves and reports
 * when the three lines together reach half or full.
 */
#include "game/home/garage/ItemUpgradeCar.h"

#include <fmt/format.h>

#include "game/core/AudioManager.h"
#include "game/core/EventManager.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/DataUserManager.h"
#include "game/features/quests/DataDailyQuestManager.h"
#include "game/home/garage/GaraUIManager.h"
#include "game/home/garage/UpgradeUI.h"

namespace ribbon {
namespace {

constexpr std::array kTitles{"HANDLING", "SPEED", "ACCELERATION"};

int LinesTotal(const CarBaseChil& state) {
    return state.valueLevelUpgrade[0] + state.valueLevelUpgrade[1] + state.valueLevelUpgrade[2];
}

} // namespace

ItemUpgradeCar::ItemUpgradeCar(Widget& parent, std::string name) : Widget(parent, std::move(name)) {
    anim.AddState("idle");
    // Falls back to idle by itself, so each purchase can play it again.
    anim.AddState("run", 0.45f).Then("idle");
}

void ItemUpgradeCar::Init(int _index) {
    indexCar = _index;
    txtTitle.SetText(kTitles.at(Index()));
    Refresh();
}

void ItemUpgradeCar::Refresh() {
    const CarDataBaseManager& cars = CarDataBaseManager::Instance();
    const int top = cars.Get(indexCar).levelUpgrade;
    const int level = cars.StateOf(indexCar).valueLevelUpgrade.at(Index());
    // The price is looked up by the current level, even on a full line, so the table needs an
    // entry for the top level too: at() throws past the end.
    txtPrice.SetNumber(cars.configUpgrade.at(level).cashNeed);
    // A car with no steps shows a full bar, which also avoids dividing by zero.
    imgSlide.SetValue(top > 0 ? static_cast<float>(level) / static_cast<float>(top) : 1);
    txtStep.SetText(fmt::format("{}/{}", level, top));
    objButton.SetActive(level < top);
    objDone.SetActive(level >= top);
}

void ItemUpgradeCar::UpgradeButton() {
    CarDataBaseManager& cars = CarDataBaseManager::Instance();
    DataUserManager& user = DataUserManager::Instance();
    GaraUIManager& garage = GaraUIManager::Instance();
    CarBaseChil& state = cars.StateOf(indexCar);
    const int line = Index();
    const int top = cars.Get(indexCar).levelUpgrade;
    const int price = cars.configUpgrade.at(state.valueLevelUpgrade[line]).cashNeed;
    if (user.data.cash < price) {
        garage.OpenNotCash();
        AudioManager::Instance().Click();
        return;
    }
    AudioManager::Instance().Upgrade();
    // A line that is full, or a car that waits for its transform, takes nothing more; a tap that came in the same
    // frame as the one that filled it meets this.
    if (state.valueLevelUpgrade[line] >= top || UpgradeUI::CanUpgradeLevelCar(indexCar)) return;

    user.UseCash(price, true, true);
    if (DataDailyQuestManager* quests = DataDailyQuestManager::Find()) quests->AddValueQuest(Quest::UpgradeCar, 1);
    // The state is a reference into the car data, so the redraw and the save below already see the
    // new level.
    ++state.valueLevelUpgrade[line];

    garage.ShowMetricCar(indexCar, line);
    garage.PlayParticle();
    garage.ShowNotiUpgrade(indexCar);
    Refresh();
    anim.Play("run");
    cars.SaveData();

    const int total = LinesTotal(state);
    const int full = 3 * top;
    // For a top of 5, full is 15 and half is 7.5 rounded up to 8. Each purchase adds one, so the
    // total can't jump over either number and a test for equality is enough.
    const int half = static_cast<int>(std::ceil(3.0 * top * 0.5));
    if (total == full || total == half) EventManager::Instance().Notify(EventName::ShowLevelUpCar);
}

} // namespace ribbon
