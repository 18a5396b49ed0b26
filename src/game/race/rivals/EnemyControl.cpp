/*
 * Steps a rival once a frame: it updates the timers, looks for obstacles, measures the gap to the
 * player, sets the speed offsets and then decides on the throttle. The results are written into
 * the shared `CarController`. The timers and `distanceWithPlayer` carry over between frames, so
 * the order within `Update` matters. `dataAIvsObstacles` must be set before `Init`; without it,
 * `Update` does nothing.
 */
#include "game/race/rivals/EnemyControl.h"

#include "engine/time/FrameClock.h"
#include "game/race/car/CarController.h"
#include "game/race/rivals/DataAIvsObstacles.h"
#include "game/race/rivals/RaceProgress.h"

namespace ribbon {
namespace {

/// km/h off the top speed of a rival that is far ahead of the player.
constexpr float kFarAheadSlowDown = 40;

} // namespace

EnemyControl::EnemyControl(Node& node, CarController& carController, const CarController& player)
    : Component(node), carController(carController), player(player) {}

// Reads the handling through `dataAIvsObstacles` unchecked, so a tuning must be there by now. It
// can show the car but never hides it.
void EnemyControl::Init(bool isShowEnemy, bool isBoss) {
    Node& car = carController.GetNode();
    if (!car.IsActive() && isShowEnemy) car.SetActive(true);
    _isBoss = isBoss;
    enemyState = EnemyState::normal;
    lastTimeAvoidObstacle = 0;
    carController.distanceWithPlayer = 0;
    timeBehindPlayer = 0;
    carController.timeForwardPlayer = 0;
    carController.carMovementParameters = Tuning().movementParameters;
    ChangeMaxSpeed();
}

void EnemyControl::ChangeMaxSpeed() {
    // The rivals that sit a boss race out have no tuning.
    if (!dataAIvsObstacles) return;
    carController.ChangeMaxSpeedEnemy(Tuning().valueAddMaxSpeed);
}

void EnemyControl::SetStart() {
    timeBehindPlayer = 0;
    carController.timeForwardPlayer = 0;
}

void EnemyControl::Update() {
    CarController& car = carController;
    if (!dataAIvsObstacles || !CallHook(car.race.isGameplay, false) || car.isRespawing) return;

    // The timers go by the gap of the last frame; level with the player, neither runs.
    const float dt = Clock().Delta();
    if (car.distanceWithPlayer < 0) {
        timeBehindPlayer += dt;
        car.timeForwardPlayer = 0;
    } else if (car.distanceWithPlayer > 0) {
        timeBehindPlayer = 0;
        car.timeForwardPlayer += dt;
    }

    // Runs before `Drive`, so a dodge that begins here already governs the throttle in this frame.
    CheckAvoidObstacle();
    // A wrecked or flying rival keeps its gap and its speed offsets until it is back on the road.
    if (!car.isDie && car.isAboveRoad) KeepUp(RaceDistance(car) - RaceDistance(player));
    // Takes the stored gap, not a fresh one: `KeepUp` may have been skipped, or a jump may have
    // just set it to 10 m behind.
    Drive(car.distanceWithPlayer);
    car.alwaysMaxSpeed = timeBehindPlayer >= Tuning().timeToMaxSpeed && !PlayerSlowsRivals();
}

void EnemyControl::KeepUp(float gap) {
    CarController& car = carController;
    const DataAIvsObstacles& tuning = Tuning();
    car.distanceWithPlayer = gap;

    const float toFinish = DistanceToRaceFinish(car);
    const bool nearFinish = tuning.isSlowDownNearFinish && toFinish < tuning.distanceNearFinish;
    isLowAvoid = gap > tuning.distanceToSlowAndLowAvoid;
    // The two brakes add up: far ahead and near the finish, with 15 for the latter, the rival
    // loses 40 + 15 = 55 km/h.
    car.decreaseSpeed = (isLowAvoid ? kFarAheadSlowDown : 0) + (nearFinish ? tuning.speedDownNearFinish : 0);
    // Must come before `CatchUp`, which may give the bonus back to a rival that is still behind.
    if (nearFinish) car.increaseSpeed = 0;

    if (!isLowAvoid && !_isBoss && gap < tuning.distanceToTeleportToBehindPlayer) JumpBehindPlayer();
    if (tuning.enableAddSpeed) CatchUp(gap, toFinish);
}

void EnemyControl::CatchUp(float gap, float toFinish) {
    CarController& car = carController;
    const DataAIvsObstacles& tuning = Tuning();
    // Near the finish a rival that is not behind must win the race on its own.
    if (tuning.isSlowDownNearFinish && toFinish <= tuning.distanceNoAddSpeed && gap >= 0) {
        car.increaseSpeed = 0;
        return;
    }
    // Between the two thresholds the bonus stays as it was, so it doesn't flicker. With -30 to 10
    // and a bonus of 20, it comes on below -30 and goes off above 10; once the player's nitro
    // eases the rival, it is 10 and goes off above 0. Being behind for longer than
    // `timeToAddSpeed` brings it on at any gap that gets this far.
    const bool eased = PlayerSlowsRivals();
    if (timeBehindPlayer > tuning.timeToAddSpeed || gap < tuning.distanceAddSpeed.min) {
        car.increaseSpeed = eased ? tuning.speedAddValue / 2 : tuning.speedAddValue;
    } else if (gap > (eased ? 0 : tuning.distanceAddSpeed.max)) {
        car.increaseSpeed = 0;
    }
}

void EnemyControl::Drive(float gap) {
    CarController& car = carController;
    const DataAIvsObstacles& tuning = Tuning();
    if (enemyState == EnemyState::obstacle) {
        // While easing off, the rival doesn't look for cars to pass, so the swerve's target
        // stands.
        const bool easeOff = tuning.isSpeedDownAvoidObstacle && gap >= 0 && timeBehindPlayer < tuning.timeToMaxSpeed &&
                             timeBehindPlayer < tuning.timeToAddSpeed;
        if (easeOff) {
            const float top = car.GetMaxSpeedKmperHourNitro();
            if (car.speedKmPerHour > top - tuning.speedDownRange.min) {
                car.isAccelerating = false;
                // Sheds speed by time, not by frame: at 30 km/h a second, a frame of 0.02 s takes
                // off 0.6, and never below 0.
                car.speedKmPerHour = std::max(car.speedKmPerHour - speedDown * Clock().Delta(), 0.f);
            } else if (car.speedKmPerHour < top - tuning.speedDownRange.max) {
                car.isAccelerating = true;
            }
        } else {
            car.isAccelerating = true;
            CheckAvoidObstaclePlayer();
        }
        // `lastTimeAvoidObstacle` holds the end of the dodge, not its start. The state clears only
        // after this frame's sweep, so the next dodge can begin in the following frame at the
        // earliest.
        if (Clock().Now() > lastTimeAvoidObstacle) enemyState = EnemyState::normal;
        return;
    }
    car.isAccelerating = true;
    CheckAvoidObstaclePlayer();
}

// Halves the catch-up bonus, ends it at a smaller lead and suspends the hold at top speed.
bool EnemyControl::PlayerSlowsRivals() const {
    return player.isUseNitro && Tuning().isSlowWhenNitro;
}

} // namespace ribbon
