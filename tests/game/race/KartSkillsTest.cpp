/*
 * Plays the kart skills of three cars against one another: freeze, shield, rocket, nitro and the
 * secret box. SetUp builds the same straight race for each test; the tests then call a car's skill
 * methods directly, step on and read the state of the other cars. The skills depend on the mode
 * held by DataModeGameController, which is shared state that a test can change to switch them off.
 */
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/time/FrameClock.h"
#include "game/data/DataModeGameController.h"
#include "game/race/RaceFixture.h"
#include "game/race/RaceTags.h"
#include "game/race/skills/BoxSecretItem.h"
#include "game/race/skills/Rocket.h"
#include "game/race/skills/RocketController.h"
#include "game/race/skills/ShieldController.h"

namespace ribbon {
namespace {

/// The kart mode, with the player's car and two rivals.
class KartSkills : public PlayerCarTest {
protected:
    void SetUp() override {
        PlayerCarTest::SetUp();
        DataModeGameController::Instance().SetModeGame(ModeGame::SuperKart);
        RaceTrack& race = Track(proving::Straight());
        player = &race.AddCar(3, 0, true);
        player->maxSpeedKm = 150;
        first = &race.AddCar(0, 150);
        second = &race.AddCar(1, 150);
        race.Start();
    }

    CarController* player = nullptr;
    CarController* first = nullptr;
    CarController* second = nullptr;
};

TEST_F(KartSkills, AFreezeHoldsEveryOtherCarForThreeSecondsThatRunOnInAPause) {
    first->Freeze();
    EXPECT_FALSE(first->_isFreeze) << "never by its own";
    EXPECT_TRUE(second->_isFreeze && player->_isFreeze);
    EXPECT_TRUE(second->rigid.IsKinematic());
    EXPECT_TRUE(second->fxFreeze->GetNode().IsActive());

    // With the scale at 0 game time stands still, but RunFor still moves real time on, and the
    // freeze ends by that: held at 2.9 seconds, gone at 3.1.
    Clock().SetScale(0);
    RunFor(2.9);
    EXPECT_TRUE(second->_isFreeze);
    RunFor(0.2);
    EXPECT_FALSE(second->_isFreeze || player->_isFreeze);
    EXPECT_FALSE(second->rigid.IsKinematic());
    Clock().SetScale(1);
}

TEST_F(KartSkills, ARepeatedFreezeStartsTheTimeAgain) {
    first->Freeze();
    RunFor(2);
    first->Freeze();
    RunFor(2);
    // Four seconds after the first freeze, which alone would have ended at three; the second runs
    // out at five.
    EXPECT_TRUE(second->_isFreeze);
    RunFor(1.1);
    EXPECT_FALSE(second->_isFreeze);
}

TEST_F(KartSkills, AShieldTakesAFreezeInsteadOfTheCar) {
    player->ShowShieldSuperKart();
    player->ShowShieldSuperKart();
    first->ShowShieldSuperKart();
    EXPECT_EQ(player->shieldController->ShieldsSuperKart(), 2);
    second->Freeze();
    EXPECT_FALSE(player->_isFreeze || first->_isFreeze);
    EXPECT_EQ(player->shieldController->ShieldsSuperKart(), 1) << "the player's car spends one";
    RunFor(0.5);
    // One of the two shields is left, so the bubble stays, while a rival's single shield is used
    // up.
    EXPECT_TRUE(player->shieldController->IsActive());
    EXPECT_FALSE(first->shieldController->IsActive()) << "a rival's bubble goes";
}

TEST_F(KartSkills, ARivalsShieldGoesOnTheFirstWallWhichStaysAndStillWrecksIt) {
    first->ShowShieldSuperKart();
    first->isAccelerating = true;
    Node& wall = track->AddBarrier(track->DistanceOf(*first) + 40, RaceTag::Wall, true, 4);
    ASSERT_TRUE(RunUntil([&] { return first->isDie; }, 5));
    EXPECT_TRUE(wall.IsActive());
    RunFor(0.5);
    EXPECT_FALSE(first->shieldController->IsActive());
}

TEST_F(KartSkills, TheSkillsDoNothingOutsideTheKartMode) {
    DataModeGameController::Instance().SetModeGame(ModeGame::Normal);
    first->Freeze();
    first->ShowShieldSuperKart();
    first->RocketFire();
    first->CallNitroSuperKart();
    EXPECT_FALSE(second->_isFreeze);
    EXPECT_FALSE(first->shieldController->IsActive());
    EXPECT_FALSE(first->isNitro);
}

TEST_F(KartSkills, ARivalUsesAboutHalfOfWhatItDrawsAndThePlayerNone) {
    int used = 0;
    for (int draw = 0; draw < 400; ++draw) {
        // The nitro skill shows as isIncreaseSpeedRoad, which is cleared before each draw so that
        // a use counts once.
        first->isIncreaseSpeedRoad = player->isIncreaseSpeedRoad = false;
        first->UseSkill(SkillType::nitro);
        player->UseSkill(SkillType::nitro);
        used += first->isIncreaseSpeedRoad;
        EXPECT_FALSE(player->isIncreaseSpeedRoad);
    }
    // 400 even draws give 200 with a standard deviation of 10, so the 40 either way is four
    // deviations and chance seldom fails the test.
    EXPECT_NEAR(used, 200, 40);
}

TEST_F(KartSkills, ARocketMakesForTheFirstLiveCarAheadButNeverForItsOwner) {
    const float lead = 60;
    track->Place(*player, track->DistanceOf(*first) + lead);
    // The wreck lies halfway to the player and so is the first car in front of the rocket; it has
    // to be passed over.
    track->Place(*second, track->DistanceOf(*first) + lead / 2, 0, 3);
    second->isDie = true;
    // A time of death far in the future keeps the respawn delay from running out during the test.
    second->lastTimeDie = 1e9;
    first->RocketFire();
    Rocket* rocket = nullptr;
    for (Rocket* candidate : RocketController::Instance().GetNode().FindAll<Rocket>()) {
        // The fired rocket is told from others under the controller by being active.
        if (candidate->GetNode().IsActive()) rocket = candidate;
    }
    ASSERT_TRUE(rocket);
    EXPECT_EQ(rocket->GetOwner(), first->GetNode().name);
    RunFor(0.2);
    EXPECT_FALSE(rocket->IsHoming()) << "not for its owner, nor for a wreck";
    // A hit also ends the wait, in case the rocket strikes before homing is seen.
    ASSERT_TRUE(RunUntil([&] { return rocket->IsHoming() || player->isDie; }, 2));
    ASSERT_TRUE(RunUntil([&] { return player->isDie; }, 3)) << "a rocket is a wall to a car";
    EXPECT_FALSE(rocket->GetNode().IsActive());
    EXPECT_FALSE(second->isWin);
}

TEST_F(KartSkills, EveryCarBreaksABoxWhichComesBackAMomentLater) {
    const SplineSample at = track->RoadAt(track->DistanceOf(*first) + 30);
    Node& node = track->root.AddChild("Box", at.position, LookRotation(at.forward, at.up));
    node.tag = RaceTag::BoxSecret;
    node.layer = RaceLayer::Pickup;
    auto& trigger = node.Add<Collider>(ColliderSettings{.shape = BoxShape{{20, 3, 1}}, .isTrigger = true});
    auto& box = node.Add<BoxSecretItem>(trigger, node.AddChild("Look"), AddEffect(node, "BoxBreak"),
                                        AddEffect(node, "BoxPickup"));
    int taken = 0;
    player->race.receiveSkill = [&taken](SkillType) { ++taken; };
    // The player starts 10 metres ahead of the rival, and the box stands 20 metres further on.
    track->Place(*player, track->DistanceOf(*first) + 10, 80);
    player->isAccelerating = true;
    ASSERT_TRUE(RunUntil([&] { return !trigger.IsRunning(); }, 3));
    EXPECT_FALSE(box.objBox.IsActive());
    EXPECT_FALSE(player->isIncreaseSpeedRoad || player->shieldController->IsActive()) << "none used at once";
    EXPECT_EQ(taken, 1) << "the player's is kept for the kart HUD";
    RunFor(0.35);
    EXPECT_TRUE(trigger.IsRunning() && box.objBox.IsActive());
}

} // namespace
} // namespace ribbon
