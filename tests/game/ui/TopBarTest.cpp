/*
 * Drives the launched game's top bar with grants and payments, then reads back its cash counter,
 * its energy text and the icons in flight. The wallet changes first and the bar animates second,
 * so the counter trails the wallet while icons fly and must meet it when the last one lands. SetUp
 * stores 1000 cash, from which the expected numbers count.
 */
#include <gmock/gmock.h>

#include "engine/ui/Canvas.h"
#include "game/data/DataUserManager.h"
#include "game/features/energy/EnergySystem.h"
#include "game/ui/GoodsFX.h"
#include "game/ui/UIInfoUser.h"
#include "game/ui/UIManager.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// A place on the screen that goods are won at or paid for.
struct Spot : Screen {
    Spot() : Screen("Spot", 1) {}
    Group here{*this, "here"};
};

class TopBar : public GameTest {
protected:
    void SetUp() override {
        Launch();
        // Replaces the whole record, so every field but cash falls back to its default.
        User().data = {.cash = 1000};
        User().SaveDataUser();
        Bar().Init();
        Bar().Show();
        Step();
    }

    static DataUserManager& User() { return DataUserManager::Instance(); }
    static UIInfoUser& Bar() { return Hub().Get<UIInfoUser>(); }
    static Widget& Here() { return Hub().Get<Spot>().here; }
    static int InFlight() { return Hub().Get<UIGoodsFX>().CountInFlight(); }

    /// Every number that the cash counter shows until the icons have landed.
    std::vector<int> CashShown(double seconds = 3) {
        // Starts from the number shown now and adds one only when it differs from the last, so a
        // value that stays for many frames is listed once. The default 3 seconds are 180 frames.
        std::vector<int> shown{Bar().ShownCash()};
        for (int frame = 0; frame < seconds * 60; ++frame, Step()) {
            if (Bar().ShownCash() != shown.back()) shown.push_back(Bar().ShownCash());
        }
        return shown;
    }

    void Grant(int cash) {
        // The wallet comes first: the counter ends on the wallet's total, not on a sum of its own.
        User().AddCash(cash, false, true);
        Bar().AnimationAddItem(cash, Here(), Goods::cash);
    }
};

TEST_F(TopBar, CashCountsUpAsItsTenIconsLandAndEndsOnTheWallet) {
    Grant(25);
    EXPECT_EQ(InFlight(), 10);
    // 25 over ten icons is 2 each in whole numbers: nine landings reach 1018, and the last one
    // goes straight to the wallet's 1025, taking up the remainder.
    EXPECT_THAT(CashShown(), ElementsAre(1000, 1002, 1004, 1006, 1008, 1010, 1012, 1014, 1016, 1018, 1025));
    EXPECT_EQ(InFlight(), 0);
}

TEST_F(TopBar, HowManyIconsFlyAndWhereTheyLand) {
    struct Case {
        Goods goods;
        int value;
        int icons;
    };
    // Here nitro and energy send an icon a unit, exp_car and shield one for every ten, and
    // energy_time a single one. A value of 0 still sends one.
    for (const Case& c : {Case{Goods::nitro, 7, 7},
                          {Goods::exp_car, 250, 25},
                          {Goods::exp_car, 0, 1},
                          {Goods::energy_time, 30, 1},
                          {Goods::energy, 3, 3},
                          {Goods::shield, 40, 4}}) {
        Bar().AnimationAddItem(c.value, Here(), c.goods);
        EXPECT_EQ(InFlight(), c.icons) << NameOf(c.goods) << " " << c.value;
        // The 4 seconds also let this case's icons land, so that the next case counts only its
        // own.
        EXPECT_THAT(CashShown(4), ElementsAre(1000)) << "only cash changes the cash counter";
    }
}

TEST_F(TopBar, OverlappingGrantsNeverOvershootAndEndOnTheWalletsTotal) {
    Grant(100);
    Step(20);
    Grant(50);
    const std::vector<int> shown = CashShown();
    EXPECT_TRUE(std::ranges::is_sorted(shown)) << "it only counts up";
    EXPECT_EQ(shown.back(), 1150);
    EXPECT_LE(std::ranges::max(shown), 1150);
}

TEST_F(TopBar, SpendingCountsDownAsTheIconsLeave) {
    User().AddCash(2000, false, true);
    // Shows the 3000 at once, without icons, so that the payment below starts from a settled
    // counter.
    Bar().UpdateCashText();
    User().UseCash(1000, false, true);
    Bar().AnimationUseItem(1000, Here(), Goods::cash);
    // The wallet already holds 2000, but the counter waits for the icons to leave.
    EXPECT_EQ(Bar().ShownCash(), 3000);
    // 1000 over ten icons takes off 100 with each.
    EXPECT_THAT(CashShown(), ElementsAreArray({3000, 2900, 2800, 2700, 2600, 2500, 2400, 2300, 2200, 2100, 2000}));
}

TEST_F(TopBar, AFlyInWithNoIconsEndsAtOnce) {
    int done = 0;
    User().AddCash(30, false, true);
    Bar().AnimationAddItem(30, Here(), Goods::cash, 1, 0, [&] { ++done; });
    // With 0 icons the callback runs inside the call, before any frame has passed.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Bar().ShownCash(), 1030);
    Bar().AnimationAddItem(30, Here(), Goods::cash, 1, 3, [&] { ++done; });
    RunFor(2);
    EXPECT_EQ(done, 2) << "with icons, when the last has landed";
}

TEST_F(TopBar, TheEnergyCounterFollowsTheStore) {
    EnergySystem& energy = EnergySystem::Instance();
    EXPECT_EQ(Bar().ShownEnergy(), "10/10");
    energy.GrantEnergy(2, true);
    EXPECT_EQ(Bar().ShownEnergy(), "12/10") << "the overflow counts";
    energy.TrySpendEnergy(5);
    EXPECT_EQ(Bar().ShownEnergy(), "7/10");
    energy.ActivateUnlimitedPassMinutes(30);
    EXPECT_EQ(Bar().ShownEnergy(), "30M");
}

TEST_F(TopBar, APlusOpensTheShopUnlessItIsOpen) {
    int opened = 0;
    bool shopShowing = false;
    // The test plays the shop's part: opening it sets the flag that isShopShowing answers, so the
    // second plus finds it open and asks for nothing.
    Hub().links.openShopFromUserInfo.fill = [&] { ++opened, shopShowing = true; };
    Hub().links.isShopShowing.fill = [&] { return shopShowing; };
    Tap("UIInfoUser/transEnergy/btnAddEnergy");
    Tap("UIInfoUser/transCash/btnAddCash");
    EXPECT_EQ(opened, 1);
}

TEST_F(TopBar, CashWithoutAFlyInShowsAtOnceAndIsSaved) {
    Hub().AddCashNoFX(500);
    EXPECT_EQ(Bar().ShownCash(), 1500);
    Quit();
    Launch();
    // The cash comes back from the stored record, as the new launch starts without the old one's
    // memory.
    EXPECT_EQ(User().data.cash, 1500);
}

} // namespace
} // namespace ribbon
