/*
 * Puts the energy store through spending, grants, regrowth and unlimited passes; by default it
 * holds ten units and regains one in 600 seconds. What a store starts from is written to Prefs
 * before Open reads it. After that the clock is moved and frames are run, so that a tick brings
 * the store up to date.
 */
#include <fmt/format.h>

#include <cmath>

#include "game/features/energy/EnergyManager.h"
#include "game/features/energy/EnergySystem.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

class Energy : public EngineTest {
protected:
    static EnergySystem& Open(EnergySettings settings = {}) {
        return TestScene().Add<EnergySystem>("Energy", settings);
    }

    // The clock jumps most of the way and the last 1.1 seconds run as frames, so that a tick falls
    // near the end. The two parts add up to the seconds given; fewer than 1.1 would turn the clock
    // back.
    void Pass(double seconds) {
        MoveClock(seconds - 1.1);
        RunFor(1.1);
    }
};

TEST_F(Energy, AUnitOnItsWayKeepsItsTime) {
    EnergySystem& energy = Open();
    EXPECT_EQ(energy.GetSecondsUntilFull(), 0);
    EXPECT_TRUE(energy.TrySpendEnergy(1));
    Pass(100);
    EXPECT_TRUE(energy.TrySpendEnergy(1));
    // The first unit still needs 500 seconds and the second 600, since a further spend does not
    // restart the wait. The unit lands at 600, between the checks at 598 and 602.
    EXPECT_NEAR(energy.GetSecondsUntilFull(), 1100, 1);
    Pass(498);
    EXPECT_EQ(energy.CurrentEnergy(), 8);
    Pass(4);
    EXPECT_EQ(energy.CurrentEnergy(), 9);
}

TEST_F(Energy, TimeAwayCounts) {
    Prefs().SetInt("energy.current", 3);
    Prefs().SetString("energy.next_regen", std::to_string(UtcSeconds() - 1500));
    EnergySystem& energy = Open();
    // The unit due 1500 seconds ago has landed, and two whole waits of 600 have passed since, so 3
    // becomes 6. The 300 seconds left over are not credited: the four missing units take 4 * 600.
    EXPECT_EQ(energy.CurrentEnergy(), 6);
    EXPECT_EQ(energy.GetSecondsUntilFull(), 2400);
}

TEST_F(Energy, TheOverflowIsSpentFirst) {
    EnergySystem& energy = Open();
    energy.TrySpendEnergy(2);
    // 8 and 5 make 13, so the store fills to 10 and 3 lie over it, of which the next spend takes
    // one.
    energy.GrantEnergy(5, false);
    energy.TrySpendEnergy(1);
    EXPECT_EQ(energy.CurrentEnergy(), 10);
    EXPECT_EQ(energy.OverflowEnergy(), 2);
    EXPECT_EQ(Prefs().GetString("energy.next_regen"), "0");
    EXPECT_FALSE(energy.TrySpendEnergy(13));
    EXPECT_TRUE(energy.TrySpendEnergy(12));
    EXPECT_FALSE(energy.HasEnoughEnergy(1));
}

TEST_F(Energy, APassFreezesTheStoreAndDoesNotAddUp) {
    EnergySystem& energy = Open();
    int endings = 0;
    energy.onUnlimitedPassEnded.Connect(energy, [&] { ++endings; });
    energy.TrySpendEnergy(10);
    for (const int minutes : {10, 30, 5}) energy.ActivateUnlimitedPassMinutes(minutes);
    // The longest pass holds; a sum would read 45M.
    EXPECT_EQ(energy.GetUnlimitedPassTimeRemaining(), "30M");
    EXPECT_TRUE(energy.TrySpendEnergy(1));
    energy.GrantEnergy(5, true);
    EXPECT_EQ(energy.CurrentEnergy(), 10);

    Pass(1810);
    EXPECT_EQ(endings, 1);
    // These are 1800 seconds of regrowth from an empty store; neither the spend nor the grant
    // during the pass has changed it.
    EXPECT_EQ(energy.CurrentEnergy(), 3);
    EXPECT_EQ(energy.GetUnlimitedPassTimeRemaining(), "0M");
}

TEST_F(Energy, ARaceStartsOnlyWhenItIsPaidFor) {
    auto& manager = Open({.maxEnergy = 1, .regenPerMinute = 0}).GetNode().Add<EnergyManager>();
    std::string story;
    manager.notEnough.Connect(manager, [&] { story += "refused "; });
    manager.HasEnoughEnergy([&] { story += "checked "; });
    for (int race = 0; race < 2; ++race) manager.UseEnergy([&] { story += "raced "; });
    EXPECT_EQ(story, "checked raced refused ");
    Pass(1e6);
    EXPECT_EQ(EnergySystem::Instance().CurrentEnergy(), 0);
}

TEST_F(Energy, AUnitThatIsDueNowOrAFractionOfASecondAgoIsOneUnit) {
    const double now = std::floor(UtcSeconds());
    // Each row is a rate, a due time and the store expected from 3. Only whole seconds of delay
    // count: at 120 a minute a unit takes half a second, yet 0.6 late gives one unit, while 1 late
    // gives 1 + 2.
    const std::tuple<float, double, int> starts[] = {
        {0.1f, now, 4}, {0.1f, now - 1200, 6}, {120, now - 0.6, 4}, {120, now - 1, 6}, {120, now + 0.6, 3}};
    for (const auto& [rate, due, expected] : starts) {
        Prefs().SetInt("energy.current", 3);
        Prefs().SetString("energy.next_regen", fmt::format("{}", due));
        EnergySystem& energy = Open({.regenPerMinute = rate});
        EXPECT_EQ(energy.CurrentEnergy(), expected) << rate << " a minute, due at " << due - now;
        energy.GetNode().Destroy();
        Step();
    }
}

TEST_F(Energy, TheRemainingPassTimeIsRoundedUpToMinutes) {
    EnergySystem& energy = Open();
    const std::pair<int, const char*> texts[] = {{1, "1M"}, {0, "1M"},      {60, "1H"},
                                                 {0, "1H"}, {90, "1H 30M"}, {120, "2H"}};
    for (const auto& [minutes, text] : texts) {
        if (minutes > 0) energy.ActivateUnlimitedPassMinutes(minutes);
        // A row of 0 buys nothing and lets 30 seconds go, so 59 and a half minutes still read 1H.
        if (minutes == 0) MoveClock(30);
        EXPECT_EQ(energy.GetUnlimitedPassTimeRemaining(), text) << minutes;
    }
    MoveClock(7200);
    EXPECT_EQ(energy.GetUnlimitedPassTimeRemaining(), "0M");
}

TEST_F(Energy, APassLeftFromAnEarlierRunIsAnnouncedAtTheFirstTick) {
    Prefs().SetInt("energy.current", 2);
    Prefs().SetString("energy.unlimited_until", fmt::format("{}", std::floor(UtcSeconds()) + 600));
    EnergySystem& energy = Open();
    int starts = 0;
    energy.onUnlimitedPassStarted.Connect(energy, [&] { ++starts; });
    EXPECT_EQ(energy.CurrentEnergy(), 10);
    RunFor(1.1);
    RunFor(1.1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(energy.GetUnlimitedPassTimeRemaining(), "10M");
}

TEST_F(Energy, SettingsOutOfRangeAreMadeUsable) {
    EnergySystem& energy = Open({.maxEnergy = 4, .regenPerMinute = -1, .tickSeconds = 0});
    EXPECT_EQ(energy.CurrentEnergy(), 4) << "a fresh store is full when it holds fewer than 10";
    energy.TrySpendEnergy(1);
    EXPECT_EQ(energy.GetSecondsUntilFull(), std::numeric_limits<int>::max());

    // With the key gone, its return shows when a tick has saved the store.
    Prefs().DeleteKey("energy.current");
    RunFor(0.5);
    EXPECT_FALSE(Prefs().HasKey("energy.current")) << "the tick came early";
    RunFor(0.6);
    EXPECT_EQ(Prefs().GetInt("energy.current"), 3);
    MoveClock(1e6);
    RunFor(1.1);
    EXPECT_EQ(energy.CurrentEnergy(), 3);
}

TEST_F(Energy, TimesThatAreNoNumbersCountAsNone) {
    for (const char* text : {"soon", "nan", "-inf", "1e400", "12:00"}) {
        Prefs().SetInt("energy.current", 5);
        Prefs().SetString("energy.next_regen", text);
        Prefs().SetString("energy.unlimited_until", text);
        EnergySystem& energy = Open();
        EXPECT_FALSE(energy.IsUnlimitedPassActive()) << text;
        EXPECT_EQ(energy.CurrentEnergy(), 5) << text;
        EXPECT_NEAR(energy.GetSecondsUntilFull(), 3000, 1) << "a fresh unit is on its way after " << text;
        energy.GetNode().Destroy();
        Step();
    }
}

TEST_F(Energy, TheOverflowStopsAtTheLimitOfItsBits) {
    Prefs().SetInt("energy.overflow", std::numeric_limits<int>::max() - 1);
    EnergySystem& energy = Open();
    energy.GrantEnergy(std::numeric_limits<int>::max(), false);
    EXPECT_EQ(energy.OverflowEnergy(), std::numeric_limits<int>::max());
    // Overflow and store together exceed an int here, so a plain int sum of the two could not
    // decide this spend.
    EXPECT_TRUE(energy.TrySpendEnergy(std::numeric_limits<int>::max()));
    EXPECT_EQ(energy.OverflowEnergy(), 0);
    EXPECT_EQ(energy.CurrentEnergy(), 10);
}

} // namespace
} // namespace ribbon
