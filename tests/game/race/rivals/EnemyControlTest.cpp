#include "game/data/CarDataBaseManager.h"
#include "game/race/rivals/RivalFixture.h"

namespace ribbon {
namespace {

/// A rival and the player's car, stopped on a long straight, how far along each is set by the test: what the driver
/// makes of the gap between them and of the time it has lasted.
class RivalRules : public RivalTest {
protected:
    /// Where the player's car stands, unless a test moves it: far from the finish.
    static constexpr float kPlayerAt = 300;

    void SetUp() override { RaceOn(proving::Straight()); }

    /// One rival on that road, started and then held still.
    RaceTrack& RaceOn(const proving::Sketch& sketch) {
        RivalTest::SetUp();
        RaceTrack& race = Track(sketch);
        rival = &AddRival(0, Tuning());
        car = &rival->carController;
        Start();
        Step(3);
        Freeze();
        line = race.map.lenghtFinish;
        return race;
    }

    /// Keeps the rival `gap` metres ahead of the player's car, which stands at `at`.
    void HoldGap(float gap, double seconds, float at = kPlayerAt) {
        SetDistance(*player, at);
        SetDistance(*car, at + gap);
        RunFor(seconds);
    }

    DataAIvsObstacles& Own() const { return *tunings.front(); }

    EnemyControl* rival = nullptr;
    CarController* car = nullptr;
    float line = 0;
};

TEST_F(RivalRules, TheCatchUpComesOnAfterLongBehindOrFarBehindAndGoesOffOnceAhead) {
    HoldGap(-30, 4);
    EXPECT_EQ(car->increaseSpeed, 0) << "in the band, and not yet behind for long";
    RunFor(1.2);
    EXPECT_EQ(car->increaseSpeed, 20) << "behind for more than 5 s";
    HoldGap(-5, 1);
    EXPECT_EQ(car->increaseSpeed, 20) << "still behind all along";
    HoldGap(5, 0.2);
    EXPECT_EQ(car->increaseSpeed, 0) << "ahead, beyond the band";
    HoldGap(-30, 1);
    EXPECT_EQ(car->increaseSpeed, 0) << "in the band it stays off";
    HoldGap(-70, 0.05);
    EXPECT_EQ(car->increaseSpeed, 20) << "further behind than the band at once";
    HoldGap(-30, 1);
    EXPECT_EQ(car->increaseSpeed, 20) << "in the band it stays on";
}

TEST_F(RivalRules, AheadOrNearTheFinishTheRivalIsHeldBack) {
    struct Case {
        float gap;
        float playerAt;
        float decrease; ///< km/h
        bool lowAvoid;
        bool bonus; ///< keeps the catch-up bonus that it had
    };
    // The finish lies about 500 m beyond the first place of the player's car and within 200 m of the second.
    for (const auto& [gap, at, decrease, lowAvoid, bonus] :
         {Case{100, kPlayerAt, 40, true, false}, Case{30, kPlayerAt, 0, false, false},
          Case{0, line - 180, 15, false, false}, Case{20, line - 150, 15, false, false},
          Case{100, line - 150, 55, true, false}, Case{-70, line - 100, 15, false, true}}) {
        car->increaseSpeed = 20;
        HoldGap(gap, 0.1, at);
        EXPECT_EQ(car->decreaseSpeed, decrease) << gap << " m ahead, " << line - (at + gap) << " m from the finish";
        EXPECT_EQ(rival->isLowAvoid, lowAvoid) << gap;
        EXPECT_EQ(car->increaseSpeed, bonus ? 20 : 0) << gap << " m ahead, " << line - (at + gap) << " m to go";
    }
}

TEST_F(RivalRules, LongBehindTheRivalIsHeldAtItsTopSpeedUntilThePlayerUsesANitro) {
    HoldGap(-30, 9.5);
    EXPECT_FALSE(car->alwaysMaxSpeed);
    EXPECT_EQ(car->increaseSpeed, 20);
    RunFor(0.7);
    EXPECT_TRUE(car->alwaysMaxSpeed) << "10 s behind";

    player->isUseNitro = true;
    Step();
    EXPECT_FALSE(car->alwaysMaxSpeed);
    EXPECT_EQ(car->increaseSpeed, 10) << "half the bonus";
    HoldGap(2, 0.2);
    EXPECT_EQ(car->increaseSpeed, 0) << "lost as soon as it is ahead";

    Own().isSlowWhenNitro = false;
    HoldGap(-30, 10.2);
    EXPECT_TRUE(car->alwaysMaxSpeed) << "a rival that ignores the player's nitro";
    EXPECT_EQ(car->increaseSpeed, 20);
}

TEST_F(RivalRules, LevelWithThePlayerNeitherTimerRuns) {
    HoldGap(-30, 2);
    const float behind = rival->timeBehindPlayer;
    EXPECT_NEAR(behind, 2, 0.05);
    HoldGap(0, 2);
    EXPECT_NEAR(rival->timeBehindPlayer, behind, 0.02) << "only the frame that saw the change counts";
    EXPECT_EQ(car->timeForwardPlayer, 0);
    HoldGap(10, 1);
    EXPECT_EQ(rival->timeBehindPlayer, 0);
    EXPECT_NEAR(car->timeForwardPlayer, 1, 0.05);
}

TEST_F(RivalRules, TheDriverWaitsForTheRaceAndForARespawn) {
    HoldGap(-70, 0.1);
    ASSERT_EQ(car->increaseSpeed, 20);
    car->increaseSpeed = 0;
    car->isRespawing = true;
    HoldGap(-70, 0.5);
    EXPECT_EQ(car->increaseSpeed, 0) << "held";
    car->isRespawing = false;
    car->race.isGameplay = [] { return false; };
    HoldGap(-70, 0.5);
    EXPECT_EQ(car->increaseSpeed, 0) << "in the menu";
}

TEST_F(RivalRules, AWreckedRivalKeepsItsGapAndSpeedsButStillDrivesOn) {
    HoldGap(100, 0.1);
    ASSERT_EQ(car->decreaseSpeed, 40);
    car->isDie = true;
    HoldGap(-70, 0.5);
    EXPECT_EQ(car->distanceWithPlayer, 100);
    EXPECT_EQ(car->decreaseSpeed, 40);
    EXPECT_TRUE(rival->isLowAvoid);
    EXPECT_TRUE(car->isAccelerating);
}

TEST_F(RivalRules, ARivalTakesItsTuningsHandlingAndTheSelectedCarsBaseTopSpeedWithItsAddition) {
    EXPECT_EQ(car->carMovementParameters, Own().movementParameters);
    EXPECT_EQ(car->maxSpeedKm, 150) << "the first car's, and nothing added";

    CarDataBaseManager& cars = CarDataBaseManager::Instance();
    cars.data.data[0].valueLevelUpgrade[StatLine::Speed] = 6;
    Own().valueAddMaxSpeed = -12;
    rival->ChangeMaxSpeed();
    EXPECT_EQ(car->maxSpeedKm, 138) << "the upgrades are the player's own";
    cars.data.indexSelectCar = 3;
    rival->ChangeMaxSpeed();
    EXPECT_EQ(car->maxSpeedKm, cars.Get(3).metricDefault[StatLine::Speed] - 12);
}

/// On a circuit of two laps, a car's distance starts again at the line.
class RivalLaps : public RivalRules {
protected:
    void SetUp() override { lap = RaceOn(proving::Circuit()).map.lenghtMap; }

    float lap = 0;
};

TEST_F(RivalLaps, TheGapCountsTheLapsAndNotOnlyTheDistanceIntoThem) {
    // The rival has crossed the line and started its second lap; the player has 30 m to the line.
    SetDistance(*player, line - 30);
    SetDistance(*car, 50, 2);
    RunFor(0.2);
    EXPECT_NEAR(car->distanceWithPlayer, lap - line + 80, 1);
    EXPECT_TRUE(rival->isLowAvoid) << "far ahead";
    EXPECT_GT(car->timeForwardPlayer, 0);
    EXPECT_EQ(car->distanceFromStart, 50) << "not sent back";

    // Just over the line, in the stretch before the road starts again, the rival has counted its lap.
    SetDistance(*car, line + 5, 2);
    RunFor(0.1);
    EXPECT_NEAR(car->distanceWithPlayer, 35, 1);

    SetDistance(*player, 50, 2);
    SetDistance(*car, line - 30, 1);
    RunFor(0.2);
    EXPECT_NEAR(car->distanceWithPlayer, -(lap - line + 80), 1);
    EXPECT_EQ(car->increaseSpeed, 20) << "behind, not ahead";
    EXPECT_EQ(car->decreaseSpeed, 0);

    // The player's car has finished and rolled on round to the start of the road.
    player->isWin = true;
    SetDistance(*player, 20, 2);
    SetDistance(*car, 600, 2);
    RunFor(0.1);
    EXPECT_NEAR(car->distanceWithPlayer, 600 - line, 1) << "as far behind as it is from the finish";
}

TEST_F(RivalLaps, OnlyTheLastLapEndsNearTheFinish) {
    SetDistance(*player, line - 130);
    SetDistance(*car, line - 100);
    RunFor(0.1);
    EXPECT_EQ(car->decreaseSpeed, 0) << "100 m before the line on the first lap";
    SetDistance(*player, line - 130, 2);
    SetDistance(*car, line - 100, 2);
    RunFor(0.1);
    EXPECT_EQ(car->decreaseSpeed, 15) << "on the last";
}

} // namespace
} // namespace ribbon
