#include "game/features/energy/EnergyManager.h"
#include "game/features/energy/EnergySystem.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

class Energy : public EngineTest {
protected:
    static EnergySystem& Open(EnergySettings settings = {}) { return TestScene().Add<EnergySystem>("Energy", settings); }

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
    EXPECT_EQ(energy.CurrentEnergy(), 6);
    EXPECT_EQ(energy.GetSecondsUntilFull(), 2400);
}

TEST_F(Energy, TheOverflowIsSpentFirst) {
    EnergySystem& energy = Open();
    energy.TrySpendEnergy(2);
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
    EXPECT_EQ(energy.GetUnlimitedPassTimeRemaining(), "30M");
    EXPECT_TRUE(energy.TrySpendEnergy(1));
    energy.GrantEnergy(5, true);
    EXPECT_EQ(energy.CurrentEnergy(), 10);

    Pass(1810);
    EXPECT_EQ(endings, 1);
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

} // namespace
} // namespace ribbon
