/*
 * Checks the state behind the two special race modes through one fixture that loads the game data
 * before each test and reaches the controller through its singleton. The first three tests change
 * records, save them and load again, to show what survives a restart and what falls back to a
 * default. The rest work in memory: counters reported through events, weighted draws that take a
 * fixed roll or a random one, and unlock levels read from JSON text.
 */
#include <gmock/gmock.h>

#include "engine/data/StoredRecord.h"
#include "game/core/EventManager.h"
#include "game/data/DataModeGameController.h"
#include "support/DataTest.h"

namespace ribbon {
namespace {

using testing::ElementsAre;

class SpecialModes : public DataTest {
protected:
    void SetUp() override { Load(); }

    static DataModeGameController& Modes() { return DataModeGameController::Instance(); }
};

struct CountListener : Object {
    void Hear(const EventData& data) { counts.push_back(std::get<int>(data)); }

    // Values stay in order of arrival, so a test sees both what was announced and how often.
    std::vector<int> counts;
};

TEST_F(SpecialModes, EveryLaunchBeginsInTheNormalModeWithTheRecordsLoaded) {
    Modes().SetModeGame(ModeGame::DestroyTank);
    Modes().timeDestroyTankData.timeDoneSuperKart = DateTime(2030, 1, 14, 18);
    Modes().SaveTimeDestroyTank();
    Modes().notiInfoSuperKart.Dismiss();
    Modes().SaveNotiInfoSuperKart();

    Load();
    EXPECT_EQ(Modes().modeGame, ModeGame::Normal);
    EXPECT_EQ(Modes().timeDestroyTankData.timeDoneSuperKart, DateTime(2030, 1, 14, 18));
    EXPECT_EQ(Modes().timeSuperKartData.timeDoneSuperKart, DateTime());
    EXPECT_FALSE(Modes().notiInfoSuperKart.IsDue());
    EXPECT_TRUE(Modes().notiInfoDestroyTank.IsDue());
}

TEST_F(SpecialModes, AnUnreadableRecordGivesTheDefaultAndSparesTheOthers) {
    const DateTime lifted(2030, 1, 15, 9);
    Modes().timeSuperKartData.timeResetMode = lifted;
    Modes().SaveTimeSuperKart();
    Modes().notiInfoDestroyTank.Dismiss();
    Modes().SaveNotiInfoDestroyTank();
    // The run has to end before the stored text is edited; the next Load then reads the damaged
    // records beside the two good ones.
    Quit();
    stored["TimeDestroyTank"] = R"({"TimeResetMode":"soon","TimeDoneSuperKart":-4})";
    stored["NotiSuperKart"] = "{";

    Load();
    EXPECT_EQ(Modes().timeDestroyTankData.timeResetMode, DateTime());
    EXPECT_EQ(Modes().timeDestroyTankData.timeDoneSuperKart, DateTime());
    EXPECT_TRUE(Modes().notiInfoSuperKart.IsDue());
    // The default is also written back, so the broken text is gone after one start.
    EXPECT_EQ(Prefs().GetString("NotiSuperKart"), R"({"NotiDay":0,"IsDone":false})");
    EXPECT_EQ(Modes().timeSuperKartData.timeResetMode, lifted);
    EXPECT_FALSE(Modes().notiInfoDestroyTank.IsDue());
}

TEST_F(SpecialModes, ResettingTheBadgesLightsBothAgain) {
    Modes().notiInfoSuperKart.Dismiss();
    Modes().notiInfoDestroyTank.Dismiss();
    Modes().ResetNoti();
    Load();
    EXPECT_TRUE(Modes().notiInfoSuperKart.IsDue());
    EXPECT_TRUE(Modes().notiInfoDestroyTank.IsDue());
}

TEST_F(SpecialModes, TheTankCountersAnnounceEveryChangeAndNeverGoBelowZero) {
    CountListener bullets, targets;
    EventManager::Instance().AddEvent(EventName::ChangeCountBullet, bullets, &CountListener::Hear);
    EventManager::Instance().AddEvent(EventName::ChangeCountTargetDestroy, targets, &CountListener::Hear);

    Modes().ResetCountBullet();
    Modes().AddCountBullet(5);
    Modes().RemoveCountBullet(2);
    // Taking 7 from 3 stops at 0 instead of giving -4.
    Modes().RemoveCountBullet(7);
    Modes().AddCountBullet(std::numeric_limits<int>::max());
    // The counter is already at its maximum here, yet the call is still announced: seven calls
    // give seven entries, the last three equal.
    Modes().AddCountBullet(1);
    // Subtracting the smallest int would mean adding 2147483648, which no int holds, so the sum
    // has to be held at the maximum.
    Modes().RemoveCountBullet(std::numeric_limits<int>::min());
    EXPECT_THAT(bullets.counts, ElementsAre(0, 5, 3, 0, std::numeric_limits<int>::max(),
                                            std::numeric_limits<int>::max(), std::numeric_limits<int>::max()));

    Modes().ResetCountTargetDestroy();
    for (int target = 0; target < 31; ++target) Modes().AddCountTargetDestroy(1);
    EXPECT_EQ(targets.counts.front(), 0);
    EXPECT_EQ(targets.counts.back(), 31) << "the goal of 30 is the screens' to compare, not a limit";
    EXPECT_EQ(Modes().countTargetDestroy, 31);
}

TEST_F(SpecialModes, ARivalUsesItsSkillOnAnEvenDrawWhereHalfCountsAsYes) {
    const std::pair<double, bool> draws[] = {{0, true}, {0.25, true}, {0.5, true}, {0.5000001, false}, {0.999, false}};
    for (const auto& [roll, uses] : draws) EXPECT_EQ(DataModeGameController::EnemyCanUseSkill(roll), uses) << roll;

    int uses = 0;
    // 4000 even draws have a standard deviation of about 32, so a margin of 150 rarely fails by
    // chance.
    for (int draw = 0; draw < 4000; ++draw) uses += DataModeGameController::EnemyCanUseSkill();
    EXPECT_NEAR(uses, 2000, 150);
}

TEST_F(SpecialModes, AKartItemBoxGivesFreezeAboutOneTimeInTwenty) {
    // The pairs of rolls sit just either side of the steps near 0.35, 0.6 and 0.95, which leaves
    // freeze the last twentieth.
    const std::pair<double, SkillType> draws[] = {{0, SkillType::nitro},      {0.349, SkillType::nitro},
                                                  {0.351, SkillType::shield}, {0.599, SkillType::shield},
                                                  {0.601, SkillType::rocket}, {0.949, SkillType::rocket},
                                                  {0.951, SkillType::freeze}, {0.9999, SkillType::freeze}};
    for (const auto& [roll, skill] : draws) EXPECT_EQ(PickWeighted(Modes().itemRandoms, roll)->item, skill) << roll;

    int freezes = 0;
    for (int box = 0; box < 4000; ++box) freezes += PickWeighted(Modes().itemRandoms)->item == SkillType::freeze;
    EXPECT_NEAR(freezes, 200, 45);
}

TEST_F(SpecialModes, TheUnlockLevelsCanBeReadFromText) {
    EXPECT_EQ(Modes().levelUnlockMode.levelSuperKart, 15);
    EXPECT_EQ(Modes().levelUnlockMode.levelDestroyTank, 10);
    Modes().SetLevelUnlockMode(R"({"LevelSuperKart":12,"LevelDestroyTank":8})");
    // Unreadable text leaves the levels of the call before in force, not the built-in 15 and 10.
    Modes().SetLevelUnlockMode("not a record");
    EXPECT_EQ(Modes().levelUnlockMode.levelSuperKart, 12);
    EXPECT_EQ(Modes().levelUnlockMode.levelDestroyTank, 8);
}

} // namespace
} // namespace ribbon
