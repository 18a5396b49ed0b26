/*
 * Plays kart races of the whole game and checks the skills, their notices and what a finished race
 * counts. SetUp starts a race, and the tests then hand skills to the player's car through its
 * hook, as if from a box, and fire them by tapping the slots of UISuperKart, or let a rival fire
 * its own. The effects are read from the cars, the rockets and the panel's rows. Notices and
 * shields last for a time, so how long a test runs between two steps is part of what it checks.
 */
#include "engine/data/PreferenceStore.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataMapManager.h"
#include "game/data/DataModeGameController.h"
#include "game/race/LevelMapControl.h"
#include "game/race/skills/Rocket.h"
#include "game/race/skills/RocketController.h"
#include "game/race/skills/ShieldController.h"
#include "game/raceflow/kart/UISuperKart.h"
#include "support/RaceTest.h"

namespace ribbon {
namespace {

/// A kart race of the whole game, started as the missions hub starts one.
class KartRace : public RaceTest {
protected:
    // The order matters: the level has to be stored before the base launches the game, and the
    // mode has to be kart before the track is made and the race opened. The last half second lets
    // the race get going before a test acts.
    void SetUp() override {
        stored["Level"] = int64_t{16};
        RaceTest::SetUp();
        DataModeGameController::Instance().SetModeGame(ModeGame::SuperKart);
        Race().InitMapSuperKart();
        Hub().OpenUiGamePlay(false);
        ASSERT_TRUE(RunUntil([] { return IsShown("UIMainGameplay/btnStart"); }, 5));
        Tap("UIMainGameplay/btnStart");
        RunFor(0.5);
    }

    static UISuperKart& Kart() { return Hub().Get<UISuperKart>(); }

    /// The player's car takes that skill from a box, and the player fires it from the first slot.
    void TakeAndFire(SkillType skill) {
        // The skill goes to the first empty slot, so this works while the first slot is empty;
        // with it full, the tap would fire the older skill.
        CallHook(Player().race.receiveSkill, skill);
        Tap("UISuperKart/Skill_1/btnSkill");
    }

    // Rockets that are put away keep their nodes, switched off, so the search skips those. It
    // gives null when none is in flight, which the shield test uses to see that the rocket has
    // gone.
    static Rocket* FlyingRocket() {
        for (Rocket* rocket : RocketController::Instance().GetNode().FindAll<Rocket>()) {
            if (rocket->GetNode().IsActive()) return rocket;
        }
        return nullptr;
    }
};

TEST_F(KartRace, TheRaceIsOnAKartTrackWithItemBoxesAndAFullField) {
    EXPECT_EQ(Race().CurLevelmap()->GetNode().name, "Tracks/Kart/1");
    EXPECT_FALSE(Race().CurLevelmap()->isMapBoss);
    EXPECT_GE(Race().CurLevelmap()->boxSecretItems.size(), 16u);
    for (CarController* rival : Race().Enemies()) EXPECT_TRUE(rival->GetNode().IsActive());
    EXPECT_TRUE(Hub().IsShowing<UISuperKart>());
    EXPECT_FALSE(DataMapManager::Instance().IsBossRace());
}

// Traced through: nitro and shield fill slots 1 and 2, and the rocket finds no room. Firing nitro
// empties slot 1 while the shield stays in slot 2, so the freeze that follows goes into slot 1 and
// not behind the shield.
TEST_F(KartRace, SkillsFillTheSlotsInOrderAndATapFiresOneLeavingTheOther) {
    CallHook(Player().race.receiveSkill, SkillType::nitro);
    CallHook(Player().race.receiveSkill, SkillType::shield);
    CallHook(Player().race.receiveSkill, SkillType::rocket);
    EXPECT_EQ(Kart().Skill_1.Skill(), SkillType::nitro);
    EXPECT_EQ(Kart().Skill_2.Skill(), SkillType::shield) << "a third, with both full, is dropped";
    EXPECT_TRUE(IsShown("UISuperKart/objReceiveSkill"));

    Tap("UISuperKart/Skill_1/btnSkill");
    EXPECT_TRUE(Player().isNitro);
    EXPECT_FALSE(Kart().Skill_1.HasSkill);
    EXPECT_TRUE(Kart().Skill_2.HasSkill);
    EXPECT_TRUE(IsShown("UISuperKart/objUseSkill"));
    CallHook(Player().race.receiveSkill, SkillType::freeze);
    EXPECT_EQ(Kart().Skill_1.Skill(), SkillType::freeze) << "the emptied first slot takes the next";
    Tap("UISuperKart/Skill_1/btnSkill");
    // The tap before fired the freeze, so this one meets an empty slot.
    Tap("UISuperKart/Skill_1/btnSkill");
    EXPECT_FALSE(Player()._isFreeze) << "an empty slot fires nothing";
    // Longer than the banner's second, to leave time for it to go away.
    RunFor(1.6);
    EXPECT_FALSE(IsShown("UISuperKart/objReceiveSkill")) << "a banner stays a second";
}

// The cast value 7 stands for a skill outside the four, for which the name falls back to that of
// nitro.
TEST_F(KartRace, TheBannerNamesEachSkillAndAnyOtherValueNitro) {
    for (const auto& [skill, name] : {std::pair{SkillType::nitro, "NITRO"},
                                      {SkillType::shield, "SHIELD"},
                                      {SkillType::rocket, "ROCKET"},
                                      {SkillType::freeze, "FREEZE"},
                                      {static_cast<SkillType>(7), "NITRO"}}) {
        EXPECT_EQ(UISuperKart::GetNameSkill(skill), name);
    }
}

TEST_F(KartRace, AFreezeNoticeShowsNoMoreThanFiveRivals) {
    const std::vector<int> many{1, 2, 3, 4, 5, 6, 7};
    Kart().InitNotiFreeze(many);
    int shown = 0;
    // Each row shown adds 1. Eight rows are asked about, more than the seven rivals passed in, so
    // a sixth or seventh notice would be counted and not missed.
    for (int row = 0; row < 8; ++row) shown += IsShown("UISuperKart/transNotiInfo[" + std::to_string(row) + "]");
    EXPECT_EQ(shown, 5);
    RunFor(4);
    EXPECT_FALSE(IsShown("UISuperKart/transNotiInfo[0]")) << "a notice leaves after a while";
    // Row 0 must have been emptied by now: the new notice is expected there and not in a later
    // row.
    Kart().InitNotiRocket(2);
    EXPECT_TRUE(IsShown("UISuperKart/transNotiInfo[0]/objRocket")) << "and its row is used again";
}

// The firing car is left out of its own freeze. The count of notices can equal the number of
// rivals because that number is within the limit of five rows.
TEST_F(KartRace, ThePlayersFreezeHoldsEveryRivalAndNamesThem) {
    TakeAndFire(SkillType::freeze);
    for (CarController* rival : Race().Enemies()) EXPECT_TRUE(rival->_isFreeze);
    EXPECT_FALSE(Player()._isFreeze);
    int notices = 0;
    for (int row = 0; row < 8; ++row)
        notices += IsShown("UISuperKart/transNotiInfo[" + std::to_string(row) + "]/objFreeze");
    EXPECT_EQ(notices, GameManager::kRivalCount);
}

TEST_F(KartRace, ARivalsFreezeHoldsThePlayerUnlessItsShieldTakesIt) {
    TakeAndFire(SkillType::shield);
    EXPECT_TRUE(Player().shieldController->IsActive());
    // The shield covers its own car alone, so the same freeze still holds the other rivals, of
    // which Rival(1) is taken as the sample.
    Rival(0).Freeze();
    EXPECT_FALSE(Player()._isFreeze) << "the shield takes it";
    EXPECT_TRUE(Rival(1)._isFreeze);
    EXPECT_TRUE(IsShown("UISuperKart/transNotiInfo[0]/objFreeze")) << "who froze the field";
    // By then the shield no longer covers the player, and the same freeze from the same rival gets
    // through.
    RunFor(3.2);
    Rival(0).Freeze();
    EXPECT_TRUE(Player()._isFreeze);
    EXPECT_TRUE(IsShown("UISuperKart/objAttackedSkill"));
}

TEST_F(KartRace, ThePlayersRocketMakesForARivalAheadAndWrecksIt) {
    TakeAndFire(SkillType::rocket);
    Rocket* rocket = FlyingRocket();
    ASSERT_TRUE(rocket);
    EXPECT_EQ(rocket->GetOwner(), Player().GetNode().name);
    // Any rival will do, since which of those ahead is hit depends on where the field is when the
    // rocket is fired.
    const auto wrecked = [] {
        return std::ranges::any_of(Race().Enemies(), [](const CarController* rival) { return rival->isDie; });
    };
    ASSERT_TRUE(RunUntil(wrecked, 3));
    EXPECT_FALSE(Player().isDie);
    // The rocket is switched off at the hit, ready to be fired again, so its pointer can still be
    // read here.
    EXPECT_FALSE(rocket->GetNode().IsActive());
}

TEST_F(KartRace, ARocketInFlightIsPutAwayWithTheRaceThatIsLeft) {
    TakeAndFire(SkillType::rocket);
    Rocket* rocket = FlyingRocket();
    ASSERT_TRUE(rocket);
    // The mode goes back to normal first, because ReInitMap picks the track by it; the kart track
    // is then replaced while the rocket is still in the air.
    DataModeGameController::Instance().SetModeGame(ModeGame::Normal);
    Race().ReInitMap();
    RunFor(0.1);
    EXPECT_FALSE(rocket->GetNode().IsActive()) << "it flew on the pieces of a track that is gone";
}

TEST_F(KartRace, TheShieldStopsTheRocketOfTheRivalBehind) {
    TakeAndFire(SkillType::shield);
    // Rival 4 starts right behind the player's car, in its lane.
    Rival(4).RocketFire();
    EXPECT_TRUE(IsShown("UISuperKart/transNotiInfo[0]/objRocket")) << "who fired it";
    // The rocket has to disappear within 3.5 s, and the player's car must be whole when it does:
    // the shield takes the hit, and half a second later it is down.
    ASSERT_TRUE(RunUntil([] { return !FlyingRocket(); }, 3.5));
    EXPECT_FALSE(Player().isDie) << "the shield stops it";
    RunFor(0.5);
    EXPECT_FALSE(Player().shieldController->IsActive()) << "and is spent";
}

TEST_F(KartRace, AFinishedKartRaceCountsTheKartStageAndLeavesTheCampaignAsItWas) {
    // The saved text is kept whole and compared at the end, so a change to any stage, star or time
    // of the campaign would show.
    const std::string campaign = Prefs().GetString("DataMapSave");
    Finish(0, 50);
    // The kart stage has a count of its own, which goes from 1 to 2 here while the player level
    // stays at the 16 stored in SetUp.
    EXPECT_EQ(DataLevelManager::Instance().levelSuperKart, 2);
    EXPECT_EQ(Prefs().GetInt("LevelSuperKart"), 2);
    EXPECT_GT(DataModeGameController::Instance().timeSuperKartData.timeDoneSuperKart.Ticks(), 0);
    EXPECT_TRUE(Hub().IsShowing<UIEndGame>());
    EXPECT_FALSE(IsShown("UIEndGame/uiWinStar")) << "no stars for a kart race";
    // The results lead into the kart chests: the free one, and then leaving.
    Tap("UIOpenChest/btnFree");
    Tap("UIOpenChest/btnClose");
    // Leaving the chests leads home by way of loading a normal track, hence the long limit.
    ASSERT_TRUE(RunUntil([] { return IsShown("HomeUI/btnPlay"); }, 20));
    EXPECT_EQ(DataModeGameController::Instance().modeGame, ModeGame::Normal);
    EXPECT_EQ(Prefs().GetString("DataMapSave"), campaign);
    EXPECT_EQ(Prefs().GetInt("Level"), 16) << "the player level rises with normal races alone";
    // "Tracks/Kart/" is 12 characters long, so the first 12 of the name tell a kart track from the
    // others.
    EXPECT_NE(Race().CurLevelmap()->GetNode().name.substr(0, 12), "Tracks/Kart/") << "a normal race waits behind home";
}

} // namespace
} // namespace ribbon
