/*
 * Drives the upgrade tab of the garage through its buttons and checks the player's saved data as
 * well as what the screen shows. Most cases write a car's levels into the car data, open the tab,
 * tap and then read cash, experience, cards and levels back. The steps of the three lines add up
 * towards a transform, which takes the place of the rows when it is due. Cases that restart the
 * game check that a purchase was stored and not merely displayed.
 */
#include "game/data/DataLevelManager.h"
#include "game/features/energy/EnergySystem.h"
#include "game/home/GarageFixture.h"
#include "game/home/garage/UpgradeUI.h"
#include "game/ui/UIInfoUser.h"

namespace ribbon {
namespace {

constexpr const char* kRows = "GaraUIManager/upgradeUI/objUpgradeDetail";
constexpr const char* kTransform = "GaraUIManager/upgradeUI/objLevelUpCar";

// Tests work on car 0 unless they unlock another, and address widgets by the path of their names.
class Upgrade : public GarageFixture {
protected:
    /// The starter car with its three lines at these levels, on the upgrade tab of a visit.
    void OpenWithLines(std::array<int, 3> lines, int level = 0) {
        // The levels go into the live state before the tab opens, so its rows start from them.
        // Saving them as well lets a later Restart come back to the same car.
        CarBaseChil& car = Cars().StateOf(0);
        car.valueLevelUpgrade = lines;
        car.level = level;
        Cars().SaveData();
        Hub().LevelRWToGara();
        WaitForTaps();
    }

    // Lines count from 0, so Row(2) is the third line and belongs to valueLevelUpgrade[2].
    static std::string Row(int line) { return fmt::format("{}/itemUpgradeCars[{}]", kRows, line); }
};

TEST_F(Upgrade, AStepChargesItsPriceAndTheFifteenthStepOfThirtyAsksForATransform) {
    SetCash(100000);
    OpenWithLines({5, 5, 4});
    EXPECT_TRUE(IsShown(kRows));
    EXPECT_EQ(TextOf("GaraUIManager/upgradeUI/txtTitle"), "UPGRADE");
    // The price is looked up by the level the line has now, not the one it will reach: a line at 4
    // pays entry 4 to get to 5.
    const int price = Cars().configUpgrade.at(4).cashNeed;
    EXPECT_EQ(TextOf(Row(2) + "/txtPrice"), std::to_string(price));
    const float speed = Cars().Stat(0, StatLine::Acceleration);

    // The levels 5, 5 and 4 make 14 steps, so one purchase reaches 15, half of the 30. The second
    // tap must buy nothing, or the cash would drop by more than one price.
    DoubleTap(Row(2) + "/objButton");
    EXPECT_EQ(User().data.cash, 100000 - price) << "the step that makes the transform due is the last before it";
    EXPECT_EQ(Cars().StateOf(0).valueLevelUpgrade[2], 5);
    EXPECT_EQ(Cars().Stat(0, StatLine::Acceleration), speed + Cars().Get(0).metricAdd[2]);
    ASSERT_TRUE(RunUntil([] { return IsShown(kTransform); }, 1));
    EXPECT_EQ(TextOf("GaraUIManager/upgradeUI/txtTitle"), "TRANSFORM");
    EXPECT_EQ(TextOf(std::string(kTransform) + "/txtExpCarNeed"), "100");

    // After the restart nothing but stored data can bring the transform back, so this also shows
    // that the fifteenth step was saved.
    Restart();
    Hub().LevelRWToGara();
    WaitForTaps();
    EXPECT_TRUE(IsShown(kTransform)) << "it waits for the transform every time";
}

TEST_F(Upgrade, TheTransformChargesExperienceOnceRaisesTheCarAndHoldsEverythingUntilTheShowEnds) {
    User().data.expCar = 250;
    User().SaveDataUser();
    OpenWithLines({5, 5, 5});
    // This is a copy, because the transform raises the same array in place and the loop below
    // compares against the old values.
    const std::array specials = Cars().StateOf(0).valuelevelSpecial;

    DoubleTap(std::string(kTransform) + "/btnLevelUp");
    // The transform costs 100 of the 250. A double tap that charged twice would leave 50.
    EXPECT_EQ(User().data.expCar, 150);
    const CarBaseChil& car = Cars().StateOf(0);
    EXPECT_EQ(car.level, 1);
    EXPECT_EQ(car.indexStar, 2);
    for (int line = 0; line < 3; ++line) EXPECT_EQ(car.valuelevelSpecial[line], specials[line] + 2);
    EXPECT_TRUE(Hub().IsMasked());
    EXPECT_TRUE(Garage().IsShowing());
    EXPECT_FALSE(Hub().Get<UIInfoUser>().IsOpen()) << "the wallet steps aside for the show";

    ASSERT_TRUE(RunUntil([this] { return !Garage().IsShowing(); }, 20));
    WaitForTaps(Row(0) + "/objButton");
    EXPECT_FALSE(Hub().IsMasked());
    EXPECT_EQ(TextOf("GaraUIManager/upgradeUI/txtTitle"), "UPGRADE");
    // Once the show is over the car's body must hang under its usual parent again, or the room
    // would be left without its car.
    EXPECT_EQ(Garage().Room().car.objBody->GetNode().Parent(), &Garage().Room().car.parentBody);
    EXPECT_TRUE(Hub().Get<UIInfoUser>().IsOpen());
    Tap("GaraUIManager/topGaraUI/btnBack");
    EXPECT_EQ(rebuilds, 1) << "the car to race has a new body";
}

// No experience is given here, so the test relies on a new player having less than the 100 the
// transform costs. The popup is the one for missing cash, with another icon and title.
TEST_F(Upgrade, WithoutTheExperienceTheCarExperiencePopupSaysEnergy) {
    OpenWithLines({5, 5, 5});
    Tap(std::string(kTransform) + "/btnLevelUp");
    EXPECT_EQ(Cars().StateOf(0).level, 0);
    EXPECT_TRUE(IsShown("UINotEnoughCash/icExpCar"));
    EXPECT_FALSE(IsShown("UINotEnoughCash/icShop"));
    EXPECT_EQ(TextOf("UINotEnoughCash/txtTitle"), "NOT ENOUGH ENERGY");
}

// Both conditions count, the sum of the steps and the level. At 15 steps level 0 is due, but level
// 1 has had that transform already and waits for 30. A car with 30 steps still at level 0 is due
// too, and 29 is not enough at level 1.
TEST_F(Upgrade, ATransformIsDueAtHalfAndAtFullButNeverAtTheTopLevel) {
    struct Case {
        std::array<int, 3> lines;
        int level;
        bool due;
    };
    // The starter's lines go to 10 each: half is 15, full is 30.
    const Case cases[] = {{{5, 5, 4}, 0, false},   {{5, 5, 5}, 0, true},    {{5, 5, 5}, 1, false},
                          {{5, 5, 5}, 2, false},   {{10, 10, 9}, 1, false}, {{10, 10, 10}, 1, true},
                          {{10, 10, 10}, 0, true}, {{10, 10, 10}, 2, false}};
    for (const Case& c : cases) {
        Cars().StateOf(0).valueLevelUpgrade = c.lines;
        Cars().StateOf(0).level = c.level;
        EXPECT_EQ(UpgradeUI::CanUpgradeLevelCar(0), c.due) << c.lines[2] << " at level " << c.level;
    }
}

// The first row buys one step for 50, which leaves 950 of 1000. The second pays 100 experience for
// the transform, which leaves 150 of 250 and the cash untouched.
TEST_F(Upgrade, BackDuringAStepsShowOrAfterTheTransformKeepsWhatWasBoughtAndLeavesInputFree) {
    struct Case {
        std::array<int, 3> lines;
        std::string button; ///< what is tapped just before Back
        int cash, expCar;   ///< left afterwards, of 1000 and 250
        std::array<int, 3> linesAfter;
        int levelAfter;
    };
    const Case cases[] = {
        {{0, 0, 0}, Row(1) + "/objButton", 950, 250, {0, 1, 0}, 0},
        {{5, 5, 5}, std::string(kTransform) + "/btnLevelUp", 1000, 150, {5, 5, 5}, 1},
    };
    for (const Case& c : cases) {
        SetCash(1000);
        User().data.expCar = 250;
        User().SaveDataUser();
        OpenWithLines(c.lines);
        Tap(c.button);
        // Back comes at once, or as soon as the show lets it.
        if (!Hub().IsMasked()) Tap("GaraUIManager/topGaraUI/btnBack");
        ASSERT_TRUE(RunUntil([this] { return !Hub().IsMasked() && !Garage().IsShowing(); }, 20)) << c.button;
        if (Garage().IsOpen()) Tap("GaraUIManager/topGaraUI/btnBack");
        ASSERT_TRUE(RunUntil([this] { return !Garage().IsActive(); }, 3)) << c.button;
        EXPECT_FALSE(Hub().IsMasked()) << c.button;
        EXPECT_EQ(User().data.cash, c.cash) << c.button;
        EXPECT_EQ(User().data.expCar, c.expCar) << c.button;

        // The amounts are compared before and after the restart: first what the player sees on
        // leaving, then what was stored.
        Restart();
        EXPECT_EQ(Cars().StateOf(0).valueLevelUpgrade, c.linesAfter) << c.button;
        EXPECT_EQ(Cars().StateOf(0).level, c.levelAfter) << c.button;
        EXPECT_EQ(User().data.cash, c.cash) << c.button;
    }
}

TEST_F(Upgrade, AFullLineShowsItsPriceButTakesNoMore) {
    SetCash(100000);
    OpenWithLines({10, 3, 0});
    EXPECT_FALSE(IsShown(Row(0) + "/objButton"));
    EXPECT_TRUE(IsShown(Row(0) + "/objDone"));
    EXPECT_EQ(TextOf(Row(0) + "/txtStep"), "10/10");
    // The price table has an entry for level 10 although no step can be bought from there, because
    // a full line still looks its price up by its own level.
    EXPECT_EQ(TextOf(Row(0) + "/txtPrice"), std::to_string(Cars().configUpgrade.at(10).cashNeed));
}

TEST_F(Upgrade, ASpecialLineWantsItsCardsAndItsCardButtonExplainsWhereTheyCome) {
    SetCash(1000);
    OpenWithLines({0, 0, 0});
    // The special lines have rows of their own, and index 1 here goes with valuelevelSpecial[1]
    // and with the cards that GetCard(1) counts.
    const std::string special = std::string(kRows) + "/itemUpgradeCores[1]";
    EXPECT_FALSE(IsShown(special + "/objBtnCoin"));
    EXPECT_EQ(TextOf(special + "/objBtnCard/txtCoinCarBT"), "0/2");
    Tap(special + "/objBtnCard");
    EXPECT_TRUE(IsShown("NoCardUI"));
    Tap("NoCardUI/btnClose");
    ASSERT_TRUE(RunUntil([] { return !IsShown("NoCardUI"); }));

    User().AddCard(Goods::clutch, 3);
    // The cards were added behind the open tab. Going to the garage tab and back shows the row
    // afresh, now with the coin button.
    Tap("GaraUIManager/btnGarage");
    Tap("GaraUIManager/objUpgrade/btnUpgrade");
    // One step takes two of the three cards and 100 cash. The second tap finds a single card left
    // and must change nothing, though the cash would do.
    DoubleTap(special + "/objBtnCoin");
    EXPECT_EQ(User().GetCard(1), 1);
    EXPECT_EQ(User().data.cash, 900);
    EXPECT_EQ(Cars().StateOf(0).valuelevelSpecial[1], 1);
}

TEST_F(Upgrade, BeforeARaceTheRowsLeadOnAndPlaySpendsOneEnergy) {
    Hub().OpenGaragePlayGame();
    WaitForTaps();
    EXPECT_TRUE(IsShown(std::string(kRows) + "/btnPlay"));
    EXPECT_TRUE(IsShown(std::string(kRows) + "/btnNext"));
    EXPECT_FALSE(IsShown(std::string(kRows) + "/btnAddCash"));
    EXPECT_FALSE(IsShown("GaraUIManager/btnNextCar"));

    EnergySystem& energy = EnergySystem::Instance();
    // Spending exactly what is there brings the energy to 0 whatever the player started with, so
    // the next tap on Play has to be refused.
    energy.TrySpendEnergy(energy.CurrentEnergy());
    Tap(std::string(kRows) + "/btnPlay");
    EXPECT_TRUE(IsShown("UINotEnoughCash/icEnergy"));
    EXPECT_TRUE(Garage().IsOpen());
    EXPECT_EQ(raceStarts, 0);
    Tap("UINotEnoughCash/btnClose");

    energy.GrantEnergy(1, true);
    // With a single energy granted, the second tap must neither start another race nor open the
    // popup in its place.
    DoubleTap(std::string(kRows) + "/btnPlay");
    EXPECT_EQ(energy.CurrentEnergy(), 0);
    EXPECT_EQ(raceStarts, 1);
    EXPECT_EQ(prepared, 1);
    EXPECT_FALSE(Garage().IsOpen());
    EXPECT_EQ(homeShown, 0) << "the race starts from the garage, not from home";
}

// A panel in motion holds the mask. Appear with false cuts in on that motion and must still see
// the mask released, or the garage would take no more taps. The second pass needs the panel left
// open by the first, since it starts by sending it away.
TEST_F(Upgrade, ShowingThePanelAtOnceWhileItComesOrGoesLetsTheMaskGo) {
    OpenGarage();
    Tap("GaraUIManager/objUpgrade/btnUpgrade");
    UpgradeUI& panel = Garage().Upgrade();
    for (const char* moving : {"coming in", "going"}) {
        if (std::string_view(moving) == "going") panel.Disappear();
        ASSERT_TRUE(Hub().IsMasked()) << moving;
        panel.Appear(0, false, StateUI::Garage);
        ASSERT_TRUE(RunUntil([] { return !Hub().IsMasked(); }, 3)) << moving;
        EXPECT_TRUE(IsShown(Row(0) + "/objButton")) << moving;
    }
}

TEST_F(Upgrade, ThePlayersOtherCarsComeRoundOnTheUpgradeTabWithTheirOwnRows) {
    SetCash(100000);
    Cars().Unlock(5);
    // This is set before OpenWithLines, whose save then covers both cars.
    Cars().StateOf(5).valueLevelUpgrade = {2, 0, 0};
    OpenWithLines({0, 0, 0});
    Tap("GaraUIManager/btnNextCar");
    // From car 0 the button goes straight to car 5, passing over cars the player does not own, and
    // the new car also becomes the selected one.
    EXPECT_EQ(Garage().indexCar, 5);
    EXPECT_EQ(Cars().data.indexSelectCar, 5);
    EXPECT_EQ(TextOf(Row(0) + "/txtStep"), "2/10");
    Tap(Row(0) + "/objButton");
    EXPECT_EQ(Cars().StateOf(5).valueLevelUpgrade[0], 3);
    // The step must land on the car in view, so the starter's line stays at 0.
    EXPECT_EQ(Cars().StateOf(0).valueLevelUpgrade[0], 0);
}

} // namespace
} // namespace ribbon
