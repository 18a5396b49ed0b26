/*
 * Plays the tank mode, in which the player drives alone and a turret fires by itself at targets
 * that come into its zone. A target that enters is fired at or waits in a queue, and a burst is
 * paid for from a shared ammunition count as it is planned, before its shots have landed. Some
 * tests hand targets to the turret directly to fix their order, and others drive the road. The
 * rest check how a run ends or restarts, and that the player's own car comes back when the mode is
 * left.
 */
#include "engine/physics/Collider.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "game/cars/CarRender.h"
#include "game/data/DataModeGameController.h"
#include "game/race/LevelMapControl.h"
#include "game/race/RaceTags.h"
#include "game/race/props/ActivateProp.h"
#include "game/race/tank/DestroyTankCtrl.h"
#include "game/race/tank/TargetDestroy.h"
#include "game/race/tank/Weapon.h"
#include "game/race/tank/WeaponCollect.h"
#include "game/raceflow/tank/UIDestroyTank.h"
#include "game/raceflow/tank/UIFailDestroyTank.h"
#include "support/RaceTest.h"

namespace ribbon {
namespace {

/// The whole game with a tank run prepared behind home, as the missions hub leaves it.
class TankRun : public RaceTest {
protected:
    void SetUp() override {
        stored["Level"] = int64_t{12};
        RaceTest::SetUp();
        // The car's look and top speed are noted before the tank run is prepared, because that
        // puts the tank's values in their place.
        ownCar = Dress();
        ownTopSpeed = Player().maxSpeedKm;
        // The mode is set first and the map prepared after it, the order kept wherever these tests
        // set up a run for a mode that has ended.
        Modes().SetModeGame(ModeGame::DestroyTank);
        Race().InitMapDestroyTank();
    }

    static DataModeGameController& Modes() { return DataModeGameController::Instance(); }
    static DestroyTankCtrl& Turret() { return *DestroyTankCtrl::Instance(); }
    static LevelMapControl& Track() { return *Race().CurLevelmap(); }
    static TargetDestroy& Target(int index) { return *Track().targetDestroys.at(index); }
    static std::array<int, 5> Dress() {
        const CarRender::Dress& shown = Race().Player().GetNode().Find<CarRender>()->shown;
        // Read from what the renderer shows, in the order body, wheel, level, skin, neon. As an
        // array, two looks can be compared with a single ==.
        return {shown.body, shown.wheel, shown.level, shown.skin, shown.neon};
    }

    /// As the turret's zone reports a target that comes into it, or leaves it.
    static void Enter(TargetDestroy& target) {
        // Calls the turret as a contact listener with the target's own collider, so a test decides
        // which target comes in and when without driving there.
        static_cast<ContactListener&>(Turret()).OnTriggerEnter(*target.GetNode().Find<Collider>());
    }
    static void Leave(TargetDestroy& target) {
        static_cast<ContactListener&>(Turret()).OnTriggerExit(*target.GetNode().Find<Collider>());
    }
    static int ShotsInFlight() {
        return static_cast<int>(std::ranges::count_if(Turret().Bullets(), &Weapon::IsFollowing) +
                                std::ranges::count_if(Turret().Rockets(), &Weapon::IsFollowing));
    }
    /// Runs until the target has fallen, or for at most a few seconds.
    bool Wrecked(const TargetDestroy& target) {
        // Returns as soon as the target is destroyed, so what follows sees the turret just as it
        // has chosen its next one.
        return RunUntil([&] { return target.isDestroyed; }, 4);
    }

    std::array<int, 5> ownCar{};
    float ownTopSpeed = 0;
};

TEST_F(TankRun, ThePlayerDrivesTheTankAloneWithNothingInHand) {
    EXPECT_EQ(Dress(), (std::array{22, 0, 0, 4, 0}));
    EXPECT_EQ(Player().maxSpeedKm, 100);
    for (int rival = 0; rival < GameManager::kRivalCount; ++rival) EXPECT_FALSE(Rival(rival).GetNode().IsActive());
    EXPECT_GE(Track().targetDestroys.size(), 36u);
    std::set<std::string> names;
    for (const TargetDestroy* target : Track().targetDestroys) names.insert(target->Name());
    // A set keeps one of each name, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(names.size(), Track().targetDestroys.size()) << "targets are told apart by their names";
    EXPECT_TRUE(Turret().GetNode().IsActive());
    EXPECT_EQ(Modes().countBullet, 0);
    EXPECT_EQ(Modes().countTargetDestroy, 0);
}

TEST_F(TankRun, PlayOnHomeStartsTheRunOfTheModeEvenIfANormalRaceTookItsPlace) {
    // Puts a normal race on the track while the mode is still DestroyTank. Play on home must
    // follow the mode and not the track it finds.
    Race().ReInitMap();
    Hud().DisAppear(false);
    Hub().HomeAppears();
    ASSERT_TRUE(RunUntil([] {
        Widget* play = Ui().Find("HomeUI/btnPlay");
        // The button may not exist yet, or exist and not take taps yet, so both are checked, the
        // null first.
        return play && Ui().Accepts(*play);
    }));
    Tap("HomeUI/btnPlay");
    ASSERT_TRUE(RunUntil([] { return IsShown("UIMainGameplay/btnStart"); }));
    EXPECT_TRUE(Race().IsTankRun());
    EXPECT_EQ(Track().GetNode().name, "Tracks/Tank/1");
    EXPECT_EQ(Dress()[0], 22);
}

TEST_F(TankRun, ABurstFiresWhatTheAmmunitionAllowsAndAPickupFinishesTheTarget) {
    Start();
    TargetDestroy& target = Target(0);
    // One round short of the four that this target takes, so the burst stops until more ammunition
    // comes.
    Modes().AddCountBullet(3);
    Enter(target);
    EXPECT_EQ(Turret().CurrentTarget(), &target);
    EXPECT_EQ(Modes().countBullet, 0) << "the whole burst is paid for as it is planned";
    // countBulletReceiveLogic counts the shots planned for a target, and countBulletReceivePhysic
    // those that have hit it. The first is already 3 here while the shots are still in the air.
    EXPECT_EQ(target.countBulletReceiveLogic, 3);
    EXPECT_EQ(ShotsInFlight(), 1) << "the first shot leaves at once";
    RunFor(0.15);
    EXPECT_EQ(ShotsInFlight(), 2);
    RunFor(0.1);
    EXPECT_EQ(ShotsInFlight(), 3);

    // The player's car drives through a crate of six.
    WeaponCollect& crate = *Track().weaponCollects.at(0);
    // The crate adds 6 to an empty count, and the one shot still owed to the target is taken at
    // once, which leaves 5.
    ActivateProp(crate.GetNode(), RaceTag::WeaponCollect);
    EXPECT_TRUE(crate.IsTaken());
    EXPECT_EQ(Modes().countBullet, 5) << "the fourth shot left at once";
    EXPECT_EQ(target.countBulletReceiveLogic, 4);
    ASSERT_TRUE(Wrecked(target));
    EXPECT_EQ(target.countBulletReceivePhysic, 4);
    EXPECT_EQ(Modes().countTargetDestroy, 1);
    EXPECT_EQ(TextOf("UIDestroyTank/txtTargetDestroy"), "1/30");
    EXPECT_EQ(TextOf("UIDestroyTank/txtBullet"), "5");
    RunFor(2);
    EXPECT_FALSE(target.GetNode().IsActive()) << "gone once it has fallen";
    EXPECT_FALSE(crate.GetNode().IsActive());
}

TEST_F(TankRun, TargetsInTheZoneAreFiredAtOneAtATime) {
    Modes().AddCountBullet(100);
    TargetDestroy& first = Target(0);
    TargetDestroy& second = Target(1);
    Enter(first);
    Enter(second);
    // Entering while another target is being fired at plans nothing for the newcomer, even with
    // ammunition to spare.
    EXPECT_EQ(second.countBulletReceiveLogic, 0);
    ASSERT_TRUE(Wrecked(first));
    EXPECT_EQ(Turret().CurrentTarget(), &second);
    EXPECT_EQ(second.countBulletReceiveLogic, second.numberBulletNeed);
    ASSERT_TRUE(Wrecked(second));
    EXPECT_EQ(Modes().countTargetDestroy, 2);
    // Each target costs exactly the rounds it needs, with none spent on a wreck.
    EXPECT_EQ(Modes().countBullet, 100 - first.numberBulletNeed - second.numberBulletNeed);
}

TEST_F(TankRun, ATargetThatLeavesTheZoneTakesOnlyItselfOutOfTheQueue) {
    Modes().AddCountBullet(100);
    TargetDestroy& x = Target(0);
    TargetDestroy& current = Target(1);
    TargetDestroy& waiting = Target(2);
    TargetDestroy& passing = Target(3);
    Enter(x);
    Enter(current);
    Enter(waiting);
    ASSERT_TRUE(Wrecked(x));
    ASSERT_EQ(Turret().CurrentTarget(), &current) << "taken out of the queue as it became the target";
    // The turret's target is no longer in the queue at this point, so only the waiting one stands
    // before this newcomer. Its leaving must not take that one out.
    Enter(passing);
    Leave(passing);
    EXPECT_EQ(Turret().QueueTarget(), (std::vector<const TargetDestroy*>{&waiting}));
    ASSERT_TRUE(Wrecked(current));
    EXPECT_EQ(Turret().CurrentTarget(), &waiting);
    EXPECT_EQ(waiting.countBulletReceiveLogic, waiting.numberBulletNeed);
}

TEST_F(TankRun, ATargetTakenFromTheQueueSendsTheHeadToTheBackAsItFalls) {
    Modes().AddCountBullet(100);
    TargetDestroy& x = Target(0);
    TargetDestroy& current = Target(1);
    TargetDestroy& a = Target(2);
    TargetDestroy& b = Target(3);
    TargetDestroy& c = Target(4);
    for (TargetDestroy* target : {&x, &current, &a, &b, &c}) Enter(*target);
    ASSERT_TRUE(Wrecked(x));
    ASSERT_EQ(Turret().CurrentTarget(), &current);
    ASSERT_TRUE(Wrecked(current));
    // With current out of the queue, a, b and c are waiting. As current falls, a goes to the back,
    // which gives b, c, a; then b is taken as the target and c, a remain.
    EXPECT_EQ(Turret().CurrentTarget(), &b);
    EXPECT_EQ(Turret().QueueTarget(), (std::vector<const TargetDestroy*>{&c, &a}));
}

TEST_F(TankRun, WhenTheTargetLeavesTheNextWaitingOneIsFiredAt) {
    // Exactly one target's worth, all of it planned for the first target. Nothing comes back when
    // that target leaves, so the next one is chosen but gets no shot.
    Modes().AddCountBullet(4);
    TargetDestroy& current = Target(0);
    TargetDestroy& waiting = Target(1);
    Enter(current);
    Enter(waiting);
    Leave(current);
    EXPECT_EQ(current.countBulletReceiveLogic, 4) << "what was fired at a target that left stays counted";
    EXPECT_EQ(Turret().CurrentTarget(), &waiting) << "though it waited behind the one that left";
    EXPECT_EQ(waiting.countBulletReceiveLogic, 0) << "there is no ammunition left for it";
    ActivateProp(Track().weaponCollects.at(0)->GetNode(), RaceTag::WeaponCollect);
    EXPECT_EQ(waiting.countBulletReceiveLogic, 4);
    // The crate's 6 less the 4 planned for the waiting target.
    EXPECT_EQ(Modes().countBullet, 2);
}

TEST_F(TankRun, AShotWhoseTargetIsGoneIsFreed) {
    for (const bool trackReplaced : {false, true}) {
        SCOPED_TRACE(trackReplaced ? "the track replaced" : "the target wrecked");
        Race().InitMapDestroyTank();
        Modes().AddCountBullet(4);
        TargetDestroy& target = Target(5);
        Enter(target);
        // Long enough for the four shots to have left and short enough for none to have landed, as
        // the next line requires.
        RunFor(0.35);
        ASSERT_EQ(ShotsInFlight(), 4);
        // Preparing the map again replaces the track that the target belongs to, so target is not
        // used after this line.
        trackReplaced ? Race().InitMapDestroyTank() : target.Destroy();
        RunFor(0.1);
        for (const Weapon* shot : Turret().Bullets()) EXPECT_TRUE(shot->IsFree());
    }
}

TEST_F(TankRun, DrivingTheTankTakesAmmunitionAndWrecksTheTargetsAlongTheRoad) {
    Start();
    EXPECT_TRUE(Hub().IsShowing<UIDestroyTank>());
    EXPECT_FALSE(IsShown("UIMainGameplay/objPos")) << "a tank runs alone";
    Input().Press({270, 600});
    RunFor(16);
    Input().Release();
    EXPECT_GE(std::ranges::count_if(Track().weaponCollects, &WeaponCollect::IsTaken), 3);
    const int wrecked = Modes().countTargetDestroy;
    EXPECT_GE(wrecked, 5);
    // Only what came near the car is fired at: nothing beyond the road ahead.
    for (const TargetDestroy* target : Track().targetDestroys) {
        if (target->countBulletReceiveLogic > 0) {
            // Distances are measured along the road, and 80 past the car is the furthest a target
            // may be and still have been fired at.
            EXPECT_LT(Track().GetCurrentLenght(target->GetNode().Position()), Player().distanceFromStart + 80);
        }
    }
    EXPECT_EQ(TextOf("UIDestroyTank/txtTargetDestroy"), std::to_string(wrecked) + "/30");
    EXPECT_NE(TextOf("UIDestroyTank/txtSpeed"), "0");
}

TEST_F(TankRun, ThirtyTargetsEndInTheResultAndFewerInTheFailureScreen) {
    for (const int wrecked : {29, 30}) {
        SCOPED_TRACE(wrecked);
        // The end of a run sets the mode back to Normal, so each pass has to choose the tank mode
        // again before preparing its map.
        Modes().SetModeGame(ModeGame::DestroyTank);
        Race().InitMapDestroyTank();
        // Clears the mark for the day, so that the won run is the one that sets it.
        Modes().timeDestroyTankData = {};
        Start();
        RunFor(1);
        // Adds the wrecks straight to the count. 29 is one short of the 30 needed, so the failure
        // screen shows 1 left; 30 is enough.
        Modes().AddCountTargetDestroy(wrecked);
        Player().CallWinDestroyMap();
        EXPECT_EQ(Modes().modeGame, ModeGame::Normal);
        RunFor(1);
        EXPECT_FALSE(Hub().IsShowing<UIDestroyTank>());
        if (wrecked < 30) {
            // A default DateTime stands for a run not yet won, so a failed one must leave it so.
            EXPECT_EQ(Modes().timeDestroyTankData.timeDoneSuperKart, DateTime());
            ASSERT_TRUE(Hub().IsShowing<UIFailDestroyTank>());
            EXPECT_EQ(TextOf("UIFailDestroyTank/txtTargetLeft"), "1");
            Tap("UIFailDestroyTank/btnClose");
            RunFor(1);
        } else {
            EXPECT_NE(Modes().timeDestroyTankData.timeDoneSuperKart, DateTime()) << "done for the day";
            EXPECT_FALSE(Hub().IsShowing<UIFailDestroyTank>());
            // A won run opens the tank chests, and leaving them goes home.
            Tap("UIOpenChest/btnFree");
            Tap("UIOpenChest/btnClose");
            ASSERT_TRUE(RunUntil([] { return IsShown("HomeUI/btnPlay"); }, 20));
        }
        EXPECT_TRUE(IsShown("HomeUI/btnPlay"));
        EXPECT_EQ(Race().GetGameState(), GameState::menu);
        EXPECT_FALSE(Race().IsTankRun());
        EXPECT_EQ(Dress(), ownCar) << "the player's own car is back";
        EXPECT_EQ(Player().maxSpeedKm, ownTopSpeed);
        EXPECT_FALSE(Turret().GetNode().IsActive());
        RaceTest::ToTheStart();
    }
}

TEST_F(TankRun, RestartFromThePausePreparesTheTankRunAgain) {
    Start();
    // Takes the car away from the grid first, so that the short distance below comes from the
    // restart.
    RunFor(3);
    Tap("UIMainGameplay/objPause/btnPause");
    Tap("UIGamePause/btnRestart");
    // Restart keeps the mode, unlike home or the end of a run, which both set it back to Normal.
    EXPECT_EQ(Modes().modeGame, ModeGame::DestroyTank);
    EXPECT_TRUE(Race().IsTankRun());
    EXPECT_EQ(Track().GetNode().name, "Tracks/Tank/1");
    EXPECT_EQ(Race().GetGameState(), GameState::gameplay);
    EXPECT_LT(Player().distanceFromStart, 60) << "back on the grid";
    EXPECT_EQ(Dress()[0], 22);
    EXPECT_EQ(Modes().countTargetDestroy, 0);
    EXPECT_TRUE(Hub().IsShowing<UIDestroyTank>());
}

TEST_F(TankRun, HomeFromThePauseEndsTheRunWithThePlayersOwnCar) {
    Start();
    RunFor(3);
    Tap("UIMainGameplay/objPause/btnPause");
    Tap("UIGamePause/btnHome");
    RunFor(1);
    EXPECT_EQ(Modes().modeGame, ModeGame::Normal);
    EXPECT_FALSE(Hub().IsShowing<UIDestroyTank>());
    // The tank's track has to be gone as well as the mode, or home would stand in front of the old
    // run.
    EXPECT_NE(Track().GetNode().name, "Tracks/Tank/1");
    EXPECT_EQ(Dress(), ownCar);
    EXPECT_EQ(Player().maxSpeedKm, ownTopSpeed);
}

} // namespace
} // namespace ribbon
