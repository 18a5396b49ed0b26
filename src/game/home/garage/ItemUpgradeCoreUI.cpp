/*
 * Shows one special upgrade line of a car, whose steps cost cash and cards of the line's own kind.
 * Init draws the level and the card count, then leaves to CheckUIDone which of three controls
 * appears. UpgradeBTN tests every condition before it spends anything, then raises the level and
 * calls Init again to redraw from the new numbers. CardBTN opens the panel for a player short of
 * cards.
 */
#include "game/home/garage/ItemUpgradeCoreUI.h"

#include <fmt/format.h>

#include "game/core/AudioManager.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/DataUserManager.h"
#include "game/features/quests/DataDailyQuestManager.h"
#include "game/home/garage/GaraUIManager.h"
#include "game/home/garage/NoCardUI.h"
#include "game/ui/UIManager.h"

namespace ribbon {

ItemUpgradeCoreUI::ItemUpgradeCoreUI(Widget& parent, std::string name) : Widget(parent, std::move(name)) {
    anim.AddState("idle");
    anim.AddState("run", 0.45f).Then("idle");
}

void ItemUpgradeCoreUI::Init(int _indexCar) {
    indexCar = _indexCar;
    const CarDataObject& car = CarDataBaseManager::Instance().Get(indexCar);
    // The row's place in its list selects the level, the card kind and the card cost alike, so
    // these lists must keep the same order.
    const int level = CarDataBaseManager::Instance().StateOf(indexCar).valuelevelSpecial.at(Index());
    imgIcon.SetSource(NameOf(kCardKinds[Index()]));
    txtLevel.SetText(fmt::format("{}/{}", level, car.levelUpgradeSpecial));
    txtCountCard.SetNumber(DataUserManager::Instance().GetCard(Index()));
    // A car without special levels gets a full bar instead of a division by zero.
    imgSlide.SetValue(car.levelUpgradeSpecial > 0
                          ? Clamp01(static_cast<float>(level) / static_cast<float>(car.levelUpgradeSpecial))
                          : 1);
    CheckUIDone();
}

void ItemUpgradeCoreUI::CheckUIDone() {
    const CarDataObject& car = CarDataBaseManager::Instance().Get(indexCar);
    const int level = CarDataBaseManager::Instance().StateOf(indexCar).valuelevelSpecial.at(Index());
    const int cards = DataUserManager::Instance().GetCard(Index());
    const int needed = car.countCardSpecial.at(Index());
    const bool done = level >= car.levelUpgradeSpecial;
    // Exactly one of the three shows: done at the top level, otherwise the buy button or the card
    // button. With 3 cards of 5 needed, the card button shows and the text reads "3/5".
    objDone.SetActive(done);
    objBtnCoin.SetActive(!done && cards >= needed);
    objBtnCard.SetActive(!done && cards < needed);
    txtCoinCarBT.SetText(fmt::format("{}/{}", cards, needed));
    txtCoin.SetText(fmt::format("{}", car.priceSpecial));
}

void ItemUpgradeCoreUI::UpgradeBTN() {
    CarDataBaseManager& cars = CarDataBaseManager::Instance();
    DataUserManager& user = DataUserManager::Instance();
    const CarDataObject& car = cars.Get(indexCar);
    CarBaseChil& state = cars.StateOf(indexCar);
    const int line = Index();
    const bool hasRoom = state.valuelevelSpecial[line] < car.levelUpgradeSpecial;
    const bool hasCash = car.priceSpecial <= static_cast<float>(user.data.cash);
    const bool hasCards = user.GetCard(line) >= car.countCardSpecial[line];
    // Nothing has been spent yet, so leaving here changes no data. Only a lack of cash opens a
    // notice; a full line or too few cards ends quietly.
    if (!hasRoom || !hasCash || !hasCards) {
        if (!hasCash) {
            GaraUIManager::Instance().OpenNotCash();
            AudioManager::Instance().Click();
        }
        return;
    }
    AudioManager::Instance().Upgrade();
    user.UseCash(static_cast<int>(car.priceSpecial), true, true);
    // Cards are spent by adding a negative count.
    user.AddCard(kCardKinds[line], -car.countCardSpecial[line]);
    ++state.valuelevelSpecial[line];
    if (DataDailyQuestManager* quests = DataDailyQuestManager::Find()) quests->AddValueQuest(Quest::UpgradeCar, 1);
    // Must follow the payment and the new level, or the row would show the old counts and the
    // wrong button.
    Init(indexCar);
    anim.Play("run");

    GaraUIManager& garage = GaraUIManager::Instance();
    garage.ShowMetricCar(indexCar, line);
    garage.PlayParticle();
    garage.ShowNotiUpgrade(indexCar);
    // Saved last, once the raised level is in the car's state.
    cars.SaveData();
}

void ItemUpgradeCoreUI::CardBTN() {
    AudioManager::Instance().Click();
    UIManager::Instance().Get<NoCardUI>().Appear();
}

} // namespace ribbon
