// The suggestion of a new car after races: when it is due, what its two cards offer, and a purchase through it.

#include "game/data/CarDataBaseManager.h"
#include "game/data/CarSkinDatabaseManager.h"
#include "game/data/DataUserManager.h"
#include "game/home/DataSuggestBuyCarManager.h"
#include "game/home/HomeFixture.h"
#include "game/home/UIBuyNewCar.h"
#include "game/home/garage/UIUnlockCar.h"
#include "game/ui/UINotEnoughCash.h"

namespace ribbon {
namespace {

constexpr const char* kFirstBuy = "UIBuyNewCar/itemBuyCars[0]/rectObject/btnBuy";

class Suggestion : public HomeFixture {
protected:
    static DataSuggestBuyCarManager& Rules() { return DataSuggestBuyCarManager::Instance(); }
    static CarDataBaseManager& Cars() { return CarDataBaseManager::Instance(); }
    static UIBuyNewCar& Panel() { return Hub().Get<UIBuyNewCar>(); }

    // Sets each upgrade line of the car to that car's own maximum, directly in the live state.
    static void FullyUpgrade(int car) { Cars().StateOf(car).valueLevelUpgrade.fill(Cars().Get(car).levelUpgrade); }
    static void SetCash(int cash) {
        DataUserManager::Instance().data.cash = cash;
        DataUserManager::Instance().SaveDataUser();
    }
    void OpenSuggestion() {
        Hub().ShowBuyNewCar();
        WaitForTaps(kFirstBuy);
    }
};

// Car 3's six races do not carry over to car 4: race 7 would be due if they did. Car 4 runs from
// race 7, so its seventh in a row is race 13, and six more make race 19.
TEST_F(Suggestion, IsDueAfterSevenRacesInARowWithOneCarThenEverySixOrAtEveryCheckWithAFullyUpgradedCar) {
    // Each entry: the car of a finished race, and whether the check after it finds the suggestion due.
    struct Race {
        int car;
        bool due;
    };
    std::vector<Race> races;
    for (int i = 0; i < 6; ++i) races.push_back({3, false});
    for (int i = 0; i < 6; ++i) races.push_back({4, false});
    races.push_back({4, true});
    for (int i = 0; i < 5; ++i) races.push_back({4, false});
    races.push_back({4, true});
    for (size_t i = 0; i < races.size(); ++i) {
        Rules().AddCount(races[i].car);
        EXPECT_EQ(Rules().CanShow(), races[i].due) << "after race " << i + 1;
    }
    // `methodShow` tells which rule made the last CanShow true, so it is read only after that
    // call.
    EXPECT_EQ(Rules().methodShow, MethodShow::LevelPlay);

    FullyUpgrade(Cars().data.indexSelectCar);
    for (int i = 0; i < 3; ++i) {
        // Car 0 breaks car 4's row and reaches at most three races, too few for the race rule, so
        // only the full upgrade can make these checks due.
        Rules().AddCount(0);
        EXPECT_TRUE(Rules().CanShow()) << i;
        EXPECT_EQ(Rules().methodShow, MethodShow::MaxUpgrade);
    }

    // With fewer than two cars left to buy there is nothing to suggest.
    Cars().Unlock(2);
    Cars().Unlock(6);
    // The player's car is still fully upgraded, so the refusal comes from the cars left to buy,
    // which outweighs that rule.
    EXPECT_FALSE(Rules().CanShow());
    EXPECT_FALSE(Rules().CanShowIcon());
}

TEST_F(Suggestion, ItsCardsOfferTheTwoCheapestCarsLeftEachInThePaintOfItsCard) {
    OpenSuggestion();
    ASSERT_EQ(Panel().CountItems(), 2);
    EXPECT_EQ(TextOf("UIBuyNewCar/txtTitle"), "SUGGEST CAR");
    EXPECT_EQ(Panel().Item(0).IdCar(), 2);
    EXPECT_EQ(Panel().Item(1).IdCar(), 6);
    // The pick follows from the car's id alone, not from the card's place, and counts from 0: pick
    // 1 is the second paint.
    for (const auto& [car, pick] : {std::pair{2, 0}, {6, 1}, {16, 2}, {5, 0}})
        EXPECT_EQ(ItemBuyCar::SkinPick(car), pick);
    EXPECT_NE(Panel().Item(0).IdSkin(), Panel().Item(1).IdSkin()) << "car 6 comes in the second paint";
    // The cast drops the fraction, so the card is expected to show the top speed rounded down.
    const int top = static_cast<int>(Cars().Get(6).TopStat(StatLine::Speed));
    EXPECT_EQ(TextOf("UIBuyNewCar/itemBuyCars[1]/rectObject/txtMaxSpeed"),
              "UP TO <size=68>" + std::to_string(top) + "</size> KPM");
}

TEST_F(Suggestion, APurchaseOfExactlyTheCashPaysOnceUnlocksCarAndPaintAndRevealsThemEvenIfThePanelIsClosed) {
    // Cash equal to the price is the edge case: the purchase must go through and leave exactly 0.
    const int price = static_cast<int>(Cars().Get(2).prices.priceFloat);
    SetCash(price);
    OpenSuggestion();
    // Read before the purchase, while the card still holds the offer.
    const int paint = Panel().Item(0).IdSkin();
    DoubleTap(kFirstBuy);
    EXPECT_EQ(DataUserManager::Instance().data.cash, 0) << "paid once";
    EXPECT_TRUE(Cars().IsOwned(2));
    EXPECT_TRUE(CarSkinDatabaseManager::Instance().IsOwned(paint));
    EXPECT_TRUE(Hub().IsMasked()) << "nothing else is bought while the purchase waits";
    // The panel goes before the reveal comes: the reveal still comes, and the mask with it goes.
    Panel().Hide(false);
    // Waits half a second beyond the delay, so a reveal that depended on the open panel would time
    // out here.
    ASSERT_TRUE(RunUntil([] { return Hub().IsShowing<UIUnlockCar>(); }, UIBuyNewCar::kRevealDelay + 0.5));
    EXPECT_FALSE(Hub().IsMasked());
    // Owning car 2 does not select it. The choice stays on car 0 for as long as the reveal is
    // open.
    EXPECT_EQ(Cars().data.indexSelectCar, 0) << "the reveal's close makes it the player's choice";
}

TEST_F(Suggestion, WithoutTheCashNothingChangesAndTheShopIsOffered) {
    SetCash(100);
    OpenSuggestion();
    // A copy taken once the panel is open, so the comparison below covers only what the tap on buy
    // does to the car record.
    const auto before = Prefs().All();
    Tap(kFirstBuy);
    EXPECT_TRUE(Hub().IsShowing<UINotEnoughCash>());
    EXPECT_FALSE(Cars().IsOwned(2));
    EXPECT_EQ(Prefs().All().at("data_car"), before.at("data_car"));
    EXPECT_EQ(DataUserManager::Instance().data.cash, 100);
}

TEST_F(Suggestion, ATappedCardPutsItsCarOnTheTurntableAndASecondTapTakesItOff) {
    OpenSuggestion();
    // The suggestion stands over the garage, whose own name label tells which car is on the
    // turntable.
    WaitForTaps("GaraUIManager/topGaraUI/btnBack");
    const auto shownCar = [] { return TextOf("GaraUIManager/carInfo/txtNameCar"); };
    // Card 1 is tapped while card 0 is selected, so the second round checks that the selection
    // moves over. The loop leaves card 1 selected, which makes the next tap on it the second one.
    for (int card : {0, 1}) {
        Tap("UIBuyNewCar/itemBuyCars[" + std::to_string(card) + "]/rectObject/btnSelect");
        RunFor(0.5);
        EXPECT_EQ(shownCar(), Cars().Get(Panel().Item(card).IdCar()).nameObj) << card;
        EXPECT_TRUE(Panel().Item(card).IsSelected()) << card;
        EXPECT_FALSE(Panel().Item(1 - card).IsSelected()) << "one card at a time";
    }
    Tap("UIBuyNewCar/itemBuyCars[1]/rectObject/btnSelect");
    RunFor(0.5);
    EXPECT_FALSE(Panel().Item(0).IsSelected());
    EXPECT_FALSE(Panel().Item(1).IsSelected()) << "the second tap puts the player's own car back";
}

} // namespace
} // namespace ribbon
