/*
 * Plays the garage through its widgets: cars, paints, wheels and neon are looked at, bought for
 * cash or ads, chosen and left, and the saved state, the screen and the fixture's counters are
 * compared with what should follow. A test first sets up cash, level or ownership through the
 * managers, because the lists are built from that state when they open. Then it taps and waits for
 * animations with RunUntil or WaitForTaps. Where a result has to last, Restart loads the game
 * again from what was stored.
 */
#include "game/data/CarSkinDatabaseManager.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataNeonManager.h"
#include "game/data/DataWheelManager.h"
#include "game/home/GarageFixture.h"
#include "game/home/garage/UIUnlockCar.h"
#include "game/ui/UIInfoUser.h"

namespace ribbon {
namespace {

constexpr int kStarter = 0;
constexpr int kCashCar = 2;     ///< 1200 cash, open from the start, in paint 2
constexpr int kLockedPaint = 4; ///< 250 cash
constexpr int kAdsCar = 4;      ///< two ads, from stage 3
constexpr const char* kBack = "GaraUIManager/topGaraUI/btnBack";

using GarageScreen = GarageFixture;

CarSkinDatabaseManager& Skins() {
    return CarSkinDatabaseManager::Instance();
}

// The car is not owned, so the tap moves only the shown index to 2 and Next moves it to 3, while
// the saved choice stays at 0.
TEST_F(GarageScreen, LookingWithoutChoosingSavesNothingAndRebuildsNothing) {
    OpenGarage();
    EXPECT_EQ(homeHidden, 1) << "home does not stay beneath the garage";
    // Taken after the opening, so that anything the opening itself stores is not counted as a
    // change made by looking.
    const auto before = Prefs().All();
    Tap(CarCell(kCashCar));
    Tap("GaraUIManager/btnNextCar");
    EXPECT_EQ(Garage().indexCar, kCashCar + 1);
    EXPECT_EQ(Cars().data.indexSelectCar, kStarter);
    Tap(kBack);

    EXPECT_EQ(rebuilds, 0);
    EXPECT_EQ(homeShown, 1);
    EXPECT_EQ(speedChecks, 1);
    const auto after = Prefs().All();
    for (const char* key : {"data_car", "data_skin", "data_wheel", "data_neon"})
        EXPECT_EQ(after.at(key), before.at(key)) << key;
    ASSERT_TRUE(RunUntil([this] { return !Garage().IsActive(); }));
}

// Ownership is given before the garage opens, so the tap alone makes the choice. The rebuild is
// counted only on the way out, and the restart shows that the choice was stored.
TEST_F(GarageScreen, AnOwnedCarThatIsChosenRacesAndIsKeptAfterARestart) {
    Cars().Unlock(1);
    OpenGarage();
    Tap(CarCell(1));
    EXPECT_EQ(Cars().data.indexSelectCar, 1) << "owned cars are chosen by a tap";
    EXPECT_TRUE(IsShown("GaraUIManager/objUpgrade/btnUpgrade"));
    Tap(kBack);
    EXPECT_EQ(rebuilds, 1);

    Restart();
    EXPECT_EQ(Cars().data.indexSelectCar, 1);
}

TEST_F(GarageScreen, ACarBoughtForCashIsChargedOnceComesInItsOwnPaintAndIsRevealedAfterTheWait) {
    SetCash(2000);
    OpenGarage();
    // A paint that is only being tried on when the car is bought stays in the shop.
    Tap(CarCell(kCashCar));
    Tap("GaraUIManager/slideButtonGarage/btnSkin");
    Tap(AccessoryCell("carSkinUI", kLockedPaint));
    EXPECT_EQ(Garage().indexSkin, kLockedPaint);
    Tap("GaraUIManager/slideButtonGarage/btnCar");

    // 2000 less one price of 1200 leaves 800; a second charge could not be covered by that, so the
    // balance and the ownership are both checked.
    DoubleTap(CarCell(kCashCar) + "/buttonCoin");
    EXPECT_EQ(User().data.cash, 800) << "charged once";
    EXPECT_TRUE(Cars().IsOwned(kCashCar));
    EXPECT_EQ(Cars().data.indexSelectCar, kCashCar);
    // The car brings its own paint with it, while paint 4, which was on the preview at the moment
    // of buying, must stay unowned.
    EXPECT_TRUE(Skins().IsOwned(Cars().Get(kCashCar).idSkinBasic));
    EXPECT_FALSE(Skins().IsOwned(kLockedPaint));
    EXPECT_EQ(TextOf("GaraUIManager/carInfo/txtNameCar"), Cars().Get(kCashCar).nameObj);

    EXPECT_FALSE(Ui().Accepts(*Ui().Find(CarCell(1)))) << "the list rests while the cash flies";
    // The two runs bracket the wait: nothing may show 1.5 seconds after the purchase, and the
    // reveal must be there by 1.8. Changing the length of the cash flight means changing both
    // numbers.
    RunFor(1.5);
    EXPECT_FALSE(IsShown("UIUnlockCar"));
    RunFor(0.3);
    EXPECT_TRUE(IsShown("UIUnlockCar"));
    EXPECT_EQ(Hub().Get<UIUnlockCar>().Id(), kCashCar);
    Tap("UIUnlockCar/btnClose");
    WaitForTaps(CarCell(1));
    EXPECT_TRUE(Garage().IsOpen()) << "a purchase in the garage leaves the garage as it was";
    // The bar has its own shown amount, which must have come down to the saved 800 once the flight
    // is over.
    EXPECT_EQ(Hub().Get<UIInfoUser>().ShownCash(), 800);

    Restart();
    EXPECT_TRUE(Cars().IsOwned(kCashCar));
    EXPECT_EQ(User().data.cash, 800);
}

// Paint 4 costs 250, so 300 leaves 50. Back is tapped before the reveal, which must still come by
// itself although the garage is being left.
TEST_F(GarageScreen, LeavingWhileAPurchaseWaitsFreesTheListAndKeepsTheReveal) {
    SetCash(300);
    OpenGarage();
    Tap("GaraUIManager/slideButtonGarage/btnSkin");
    Tap(AccessoryCell("carSkinUI", kLockedPaint) + "/buttonCoin");
    Tap(kBack);
    ASSERT_TRUE(RunUntil([] { return IsShown("UIUnlockCar"); }, 2));
    EXPECT_TRUE(Skins().IsOwned(kLockedPaint));
    EXPECT_EQ(User().data.cash, 50);
    Tap("UIUnlockCar/btnClose");

    OpenGarage();
    Tap("GaraUIManager/slideButtonGarage/btnSkin");
    // The list stops taking taps during a purchase. Reopening must find it released, or this wait
    // runs out.
    WaitForTaps(AccessoryCell("carSkinUI", 1));
    EXPECT_FALSE(Hub().IsMasked());
}

TEST_F(GarageScreen, ADoubleTapBuysOnceAndBackDuringTheWaitKeepsTheGoodsAndFreesTheGarage) {
    struct Case {
        const char* tab;
        std::string cell;
        int price; ///< cash
        bool (*owned)();
    };
    // The lambdas capture nothing, which lets them turn into the plain function pointers of the
    // table. All four cases share one running game, so what an earlier case bought is still owned
    // in the later ones.
    const Case cases[] = {
        {"btnCar", CarCell(kCashCar), 1200, [] { return Cars().IsOwned(kCashCar); }},
        {"btnSkin", AccessoryCell("carSkinUI", kLockedPaint), 250, [] { return Skins().IsOwned(kLockedPaint); }},
        {"btnWheel", AccessoryCell("carWheelUI", 1), 400, [] { return DataWheelManager::Instance().IsOwned(1); }},
        {"btnNeon", AccessoryCell("neonUI", 1), 500, [] { return DataNeonManager::Instance().IsOwned(1); }},
    };
    for (const Case& c : cases) {
        // One price and 100 over: the car starts with 1300 and must end on 100. The amount is set
        // anew for each case, so no case depends on the change left by the one before.
        SetCash(c.price + 100);
        OpenGarage();
        Tap(std::string("GaraUIManager/slideButtonGarage/") + c.tab);
        DoubleTap(c.cell + "/buttonCoin");
        // Tapped while the purchase is still waiting for its reveal, which is the moment when the
        // list lock and the screen mask could be left behind.
        Tap(kBack);
        EXPECT_EQ(User().data.cash, 100) << c.cell << " is charged once";
        EXPECT_TRUE(c.owned()) << c.cell;
        ASSERT_TRUE(RunUntil([] { return IsShown("UIUnlockCar"); }, 3)) << c.cell << " is still revealed";
        Tap("UIUnlockCar/btnClose");
        ASSERT_TRUE(RunUntil([] { return !IsShown("UIUnlockCar"); }, 2));
        EXPECT_FALSE(Hub().IsMasked()) << c.cell;

        // The second visit buys nothing. It proves that the cell takes taps again, and it ends
        // with the garage fully inactive so that the next case starts from a closed one.
        OpenGarage();
        Tap(std::string("GaraUIManager/slideButtonGarage/") + c.tab);
        WaitForTaps(c.cell);
        EXPECT_TRUE(c.owned()) << c.cell;
        Tap(kBack);
        ASSERT_TRUE(RunUntil([this] { return !Garage().IsActive(); }));
    }
    // One restart at the end covers all four purchases, and the cash is the 100 left by the last
    // case.
    Restart();
    for (const Case& c : cases) EXPECT_TRUE(c.owned()) << c.cell << " after a restart";
    EXPECT_EQ(User().data.cash, 100);
}

// The choice goes from car 0 to car 2 by the purchase and back to car 0 by the tap. Comparing only
// the end with the opening would find no change and could leave car 2 stored, so the check is made
// after a restart.
TEST_F(GarageScreen, WhatIsLeftChosenIsKeptEvenWhereAPurchaseChoseAnotherInBetween) {
    SetCash(1300);
    OpenGarage();
    Tap(CarCell(kCashCar) + "/buttonCoin");
    ASSERT_TRUE(RunUntil([] { return IsShown("UIUnlockCar"); }, 3));
    Tap("UIUnlockCar/btnClose");
    WaitForTaps(CarCell(kStarter));
    EXPECT_EQ(Cars().data.indexSelectCar, kCashCar) << "a car bought is chosen";
    Tap(CarCell(kStarter));
    EXPECT_EQ(Cars().data.indexSelectCar, kStarter);
    Tap(kBack);
    Restart();
    EXPECT_EQ(Cars().data.indexSelectCar, kStarter) << "the last pick, which was the choice at the opening";
    EXPECT_TRUE(Cars().IsOwned(kCashCar));
}

TEST_F(GarageScreen, AnAdPricedItemIsBoughtOnceItsCountIsReached) {
    struct Case {
        std::string cell;
        std::string count; ///< the path of the count, and what it shows before the ad
        std::string before;
        bool (*owned)();
    };
    DataLevelManager::Instance().level = 5;
    // One ad of two is already counted, so a single further ad completes the price.
    Cars().StateOf(kAdsCar).value = 1;
    // Fewer ads may be asked now than were watched before: the next ad buys it.
    Skins().StateOf(9).value = 3;
    const Case cases[] = {
        {CarCell(kAdsCar), "/txtValue", "1/2", [] { return Cars().IsOwned(kAdsCar); }},
        {AccessoryCell("carSkinUI", 9), "/buttonAds/txtAds", "3/2", [] { return Skins().IsOwned(9); }},
    };
    OpenGarage();
    // Built on the opened stage, the list still locks the car; every later opening goes by the player's level.
    EXPECT_FALSE(IsShown(CarCell(kAdsCar) + "/buttonAds"));
    EXPECT_EQ(TextOf(CarCell(kAdsCar) + "/txtNoti"), "Level 3");
    // Going to another tab and back builds the car list again, this time with level 5, which is
    // past the car's stage 3.
    Tap("GaraUIManager/slideButtonGarage/btnSkin");
    Tap("GaraUIManager/slideButtonGarage/btnCar");
    for (const Case& c : cases) {
        // The first case needs no tab change because the car list is already open; only the paint
        // case has to switch.
        if (c.cell.find("carSkinUI") != std::string::npos) Tap("GaraUIManager/slideButtonGarage/btnSkin");
        EXPECT_EQ(TextOf(c.cell + c.count), c.before);
        Tap(c.cell + "/buttonAds");
        WatchAd();
        EXPECT_TRUE(c.owned()) << c.cell;
        EXPECT_TRUE(IsShown("UIUnlockCar")) << "at once, with no wait";
        Tap("UIUnlockCar/btnClose");
    }
}

// The other half of the ad rule: from zero, one ad of two gives "1/2" and no car, and the count
// itself has to survive a restart.
TEST_F(GarageScreen, EachAdTowardACarIsKeptUntilItsCountIsReached) {
    DataLevelManager::Instance().level = 5;
    OpenGarage();
    Tap("GaraUIManager/slideButtonGarage/btnWheel");
    Tap("GaraUIManager/slideButtonGarage/btnCar");
    Tap(CarCell(kAdsCar) + "/buttonAds");
    WatchAd();
    EXPECT_FALSE(Cars().IsOwned(kAdsCar));
    EXPECT_EQ(TextOf(CarCell(kAdsCar) + "/txtValue"), "1/2");
    Restart();
    EXPECT_EQ(Cars().StateOf(kAdsCar).value, 1);
}

TEST_F(GarageScreen, ADoubleTapOnAnAdPriceWatchesOneAdAndCountsIt) {
    struct Case {
        const char* tab;
        std::string cell;
        std::string count; ///< the path of what shows the ads watched
        int (*watched)();  ///< ads counted toward it
    };
    DataLevelManager::Instance().level = 5;
    // The casts give every lambda the int result that the function pointer asks for.
    const Case cases[] = {
        {"btnCar", CarCell(kAdsCar), "/txtValue", [] { return int(Cars().StateOf(kAdsCar).value); }},
        {"btnWheel", AccessoryCell("carWheelUI", 3), "/buttonAds/txtAds",
         [] { return int(DataWheelManager::Instance().StateOf(3).value); }},
        {"btnNeon", AccessoryCell("neonUI", 2), "/buttonAds/txtAds",
         [] { return int(DataNeonManager::Instance().StateOf(2).value); }},
    };
    OpenGarage();
    // The car list was built before the level was raised; another tab and back rebuilds it.
    Tap("GaraUIManager/slideButtonGarage/btnWheel");
    for (const Case& c : cases) {
        Tap(std::string("GaraUIManager/slideButtonGarage/") + c.tab);
        WaitForTaps(c.cell + "/buttonAds");
        // Both taps land before the ad is watched, so a button that did not block the second would
        // queue another ad or count twice.
        DoubleTap(c.cell + "/buttonAds");
        WatchAd();
        EXPECT_EQ(c.watched(), 1) << c.cell;
        EXPECT_EQ(TextOf(c.cell + c.count), "1/2") << c.cell;
        // A second ad might come late, so a second is allowed to pass before its absence is
        // checked.
        RunFor(1);
        EXPECT_FALSE(IsShown("LocalAd")) << c.cell << ": no second ad";
        EXPECT_FALSE(Hub().IsMasked()) << c.cell;
    }
}

TEST_F(GarageScreen, AnAdForCashPaysAHundredThatFliesToTheBar) {
    SetCash(40);
    OpenGarage();
    Tap("GaraUIManager/topGaraUI/btnMoreCoin");
    WatchAd();
    // The saved cash is 40 + 100 as soon as the ad ends, while the bar follows with the flight and
    // is given up to three seconds.
    EXPECT_EQ(User().data.cash, 140);
    ASSERT_TRUE(RunUntil([] { return Hub().Get<UIInfoUser>().ShownCash() == 140; }, 3));
    Restart();
    EXPECT_EQ(User().data.cash, 140);
}

// 100 is short of the 1200 asked, so the tap must end in the dialog with neither the cash nor the
// ownership touched.
TEST_F(GarageScreen, WithoutTheCashNothingChangesAndTheShopIsOffered) {
    SetCash(100);
    OpenGarage();
    Tap(CarCell(kCashCar) + "/buttonCoin");
    EXPECT_TRUE(IsShown("UINotEnoughCash"));
    EXPECT_EQ(TextOf("UINotEnoughCash/txtTitle"), "NOT ENOUGH CASH");
    EXPECT_TRUE(IsShown("UINotEnoughCash/icShop"));
    EXPECT_FALSE(Cars().IsOwned(kCashCar));
    EXPECT_EQ(User().data.cash, 100);
    Tap("UINotEnoughCash/btnClose");
    ASSERT_TRUE(RunUntil([] { return !IsShown("UINotEnoughCash"); }));
}

TEST_F(GarageScreen, BackFromTheShopMarksTheCarLastTappedForWhatCanNowBeAfforded) {
    SetCash(100);
    OpenGarage();
    const std::string cell = CarCell(kCashCar);
    Tap(cell);
    Tap(cell + "/buttonCoin");
    Tap("UINotEnoughCash/btnStore");
    WaitForTaps("UIShop/btnBack");
    // The cash changes while the shop covers the garage, so the cell was last drawn for 100.
    // Returning has to draw it again for 2000, which covers the 1200.
    SetCash(2000); // as a pack bought in the shop would
    Tap("UIShop/btnBack");
    EXPECT_EQ(Garage().indexCar, kCashCar);
    EXPECT_TRUE(Ui().Find(cell + "/buttonCoin")->Get<bool>("affordable"));
    EXPECT_TRUE(IsShown(cell + "/buttonCoin/imageBtCoin"));
}

TEST_F(GarageScreen, PaintWheelsAndNeonAreWornByEveryCarAndTheNoneCellTakesTheNeonOff) {
    // Everything is owned beforehand, so each tap chooses at once and no purchase or wait comes in
    // between.
    Skins().Unlock(1);
    DataWheelManager::Instance().Unlock(1);
    DataNeonManager::Instance().Unlock(1);
    Cars().Unlock(1);
    OpenGarage();
    Tap("GaraUIManager/slideButtonGarage/btnSkin");
    Tap(AccessoryCell("carSkinUI", 1));
    Tap("GaraUIManager/slideButtonGarage/btnWheel");
    Tap(AccessoryCell("carWheelUI", 1));
    Tap("GaraUIManager/slideButtonGarage/btnNeon");
    Tap(AccessoryCell("neonUI", 1));
    EXPECT_EQ(DataNeonManager::Instance().data.indexSelectCarNeon, 1);
    EXPECT_TRUE(Garage().Room().car.neonObj);
    // Cell 0 stands for no neon: the saved index goes to 0 and the preview loses its neon object.
    // Neon 1 is then put on again so that the restart has something to find.
    Tap(AccessoryCell("neonUI", 0));
    EXPECT_EQ(DataNeonManager::Instance().data.indexSelectCarNeon, 0);
    EXPECT_FALSE(Garage().Room().car.neonObj);
    Tap(AccessoryCell("neonUI", 1));
    Tap("GaraUIManager/slideButtonGarage/btnCar");
    Tap(CarCell(1));
    EXPECT_EQ(Garage().indexSkin, 1) << "the chosen paint goes on every car of the player's";
    Tap(kBack);
    // Paint, wheels, neon and car were all changed, yet leaving asks for a single rebuild.
    EXPECT_EQ(rebuilds, 1);

    Restart();
    EXPECT_EQ(Skins().data.indexSelectSkin, 1);
    EXPECT_EQ(DataWheelManager::Instance().data.indexSelectWheel, 1);
    EXPECT_EQ(DataNeonManager::Instance().data.indexSelectCarNeon, 1);
    EXPECT_EQ(Cars().data.indexSelectCar, 1);
}

TEST_F(GarageScreen, TabsTappedOneAfterAnotherLeaveOnlyTheLastListShown) {
    OpenGarage();
    // The wheel tab comes second and again last, so its list is left and reopened in the same run;
    // a late hide from the first visit must not close it.
    for (const char* tab : {"btnSkin", "btnWheel", "btnNeon", "btnCar", "btnWheel"}) {
        Tap(fmt::format("GaraUIManager/slideButtonGarage/{}", tab));
    }
    RunFor(1);
    for (const char* list : {"carCollection", "carSkinUI", "neonUI"}) {
        EXPECT_FALSE(IsShown(fmt::format("GaraUIManager/canvasGara/{}", list))) << list;
    }
    EXPECT_TRUE(IsShown("GaraUIManager/canvasGara/carWheelUI"));
    EXPECT_EQ(Garage().CurrentType(), GarageTypeUI::Wheel);
}

TEST_F(GarageScreen, AStatAtTheTopFillsItsBarAndOneBeyondIsWrittenAsItIs) {
    // Speed of the starter: 150 and 4 a level, so a special line of 210 takes it to the race's top of 360 and one of
    // 250 beyond it.
    for (const int special : {210, 250}) {
        // Set before the opening, as the panel reads it then. The first value gives 360 and a full
        // bar; the second gives 400 in the text with the bar still at 1.
        Cars().StateOf(kStarter).valuelevelSpecial[StatLine::Speed] = special;
        OpenGarage();
        EXPECT_EQ(TextOf("GaraUIManager/carInfo/txtSpeed"), std::to_string(150 + special));
        EXPECT_EQ(Ui().Find("GaraUIManager/carInfo/sliderSpeed")->Get<float>("value"), 1.f);
        Tap("GaraUIManager/topGaraUI/btnBack");
        ASSERT_TRUE(RunUntil([this] { return !Garage().IsActive(); }));
    }
}

TEST_F(GarageScreen, ThePreviewCyclesTheBodiesAndResetsToThePlayersCar) {
    OpenGarage();
    // Three bodies, with the label one above the index: the taps show LEVEL 2, LEVEL 3 and LEVEL
    // 1. The saved level stays 0, since this is only a preview.
    for (const int level : {1, 2, 0}) {
        Tap("GaraUIManager/objUpgradeLevel");
        EXPECT_EQ(Garage().indexLevel, level);
        EXPECT_EQ(TextOf("GaraUIManager/objUpgradeLevel/txtLevelButton"), fmt::format("LEVEL {}", level + 1));
    }
    EXPECT_EQ(Cars().StateOf(kStarter).level, 0);
    EXPECT_FALSE(IsShown("GaraUIManager/btnReset"));
    Tap(CarCell(kCashCar));
    EXPECT_FALSE(IsShown("GaraUIManager/objUpgrade")) << "cars that are not owned have no upgrades";
    Tap("GaraUIManager/btnReset");
    EXPECT_EQ(Garage().indexCar, kStarter);
    EXPECT_TRUE(IsShown("GaraUIManager/objUpgrade"));
}

TEST_F(GarageScreen, ACarBoughtThroughTheSuggestionStaysChosenAfterARestart) {
    Cars().Unlock(kCashCar);
    Hub().OpenGaragePlayGame();
    WaitForTaps();
    // The arguments are the car, the paint and the wheels, as the checks after the restart show.
    // The garage is already open as the stop before a race, and this call must change the tab
    // without ending that stop.
    Hub().OpenGara(kCashCar, 2, 1);
    WaitForTaps();
    EXPECT_EQ(Garage().CurrentType(), GarageTypeUI::Car);
    EXPECT_TRUE(IsShown("GaraUIManager/slideButtonGarage")) << "the tab bar comes back";
    EXPECT_FALSE(IsShown("GaraUIManager/btnNextCar")) << "still the stop before a race";
    EXPECT_EQ(rebuilds, 1);
    Tap(kBack);
    Restart();
    EXPECT_EQ(Cars().data.indexSelectCar, kCashCar);
    EXPECT_EQ(Skins().data.indexSelectSkin, 2);
    EXPECT_EQ(DataWheelManager::Instance().data.indexSelectWheel, 1);
}

TEST_F(GarageScreen, EveryWayInHidesHomeAndShowsTheWallet) {
    const std::vector<std::function<void()>> routes{
        [] { Hub().OpenGara(); },           [] { Hub().OpenGaragePlayGame(); },
        [] { Hub().LevelRWToGara(); },      [] { Hub().LevelRWToGaraCar(); },
        [] { Hub().ShowGaraUpdate(); },     [] { Hub().ShowUnlockCar(GarageTypeUI::Skin, 1); },
        [] { Hub().OpenGaraFromTryCar(); }, [] { Hub().AppearGaraFromEndGame(); }};
    for (size_t i = 0; i < routes.size(); ++i) {
        // Set by hand so that each route starts with home showing, whatever the way out of the
        // previous one left in the flag.
        homeShowing = true;
        routes[i]();
        WaitForTaps();
        EXPECT_FALSE(homeShowing) << i;
        EXPECT_TRUE(Hub().Get<UIInfoUser>().IsOpen()) << i;
        Tap(kBack);
        ASSERT_TRUE(RunUntil([this] { return !Garage().IsActive(); }));
    }
    // The counter runs over all eight routes, so 1 means that exactly one of them asked for it.
    EXPECT_EQ(prepared, 1) << "only the end of a try-a-car run prepares a race";
}

TEST_F(GarageScreen, NextAndPreviousWorkBeforeTheCarTabWasOpened) {
    const int last = Cars().Count() - 1;
    Hub().LevelRWToGara();
    // Only the starter is owned, so going back one car on this tab comes round to the same car.
    // After btnGarage the round takes in every car, and one step back from 0 is Count() - 1.
    WaitForTaps();
    Tap("GaraUIManager/btnPrevCar");
    EXPECT_EQ(Garage().indexCar, kStarter) << "the upgrade tab only goes round the player's own cars";
    Tap("GaraUIManager/btnGarage");
    Tap("GaraUIManager/btnPrevCar");
    EXPECT_EQ(Garage().indexCar, last) << "round from the first car to the last";
    Tap("GaraUIManager/btnNextCar");
    EXPECT_EQ(Garage().indexCar, kStarter);
}

} // namespace
} // namespace ribbon
