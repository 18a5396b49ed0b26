// How EnemyControl gives way: a swerve from what its sweep finds ahead, a place beside the cars in front of it, and a
// jump to just behind the player that never lands in an obstacle or beyond the finish line.

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/FrameClock.h"
#include "game/race/LevelMapControl.h"
#include "game/race/car/CarController.h"
#include "game/race/rivals/DataAIvsObstacles.h"
#include "game/race/rivals/EnemyControl.h"

namespace ribbon {
namespace {

/// Metres behind the player where a rival lands.
constexpr float kBehindPlayer = 10;
/// Of the offset from the road's edge within which a dodge always goes back across the road.
constexpr float kAtTheEdge = 0.5f;
/// Metres either side of another car's middle that a rival keeps to when it passes one: the player's, a rival's.
constexpr float kPassPlayer = 3.2f;
constexpr float kPassRival = 2.9f;
/// The lane in which a rival lands, from a little behind the landing to as far ahead as it needs to see what comes.
const Vec3 kLandingLaneHalf{1.5f, 1, 1};
constexpr float kLandingLaneBehind = 15; ///< metres
constexpr float kLandingLaneLength = 50; ///< metres

OrientedBox SweptBox(const CarController& car, const CarBoundsCheck& bounds) {
    const Node& node = car.GetNode();
    const Quat rotation = node.Rotation();
    return {node.Position() + rotation * bounds.center, bounds.extents, rotation};
}

} // namespace

void EnemyControl::CheckAvoidObstacle() {
    const CarBoundsCheck& bounds = Tuning().carBoundsCheck;
    const auto& hits = Physics().BoxCast(SweptBox(carController, bounds), 2 * bounds.extents.z, layerMask);
    const double now = Clock().Now();
    if (hits.empty() || enemyState == EnemyState::obstacle || now <= lastTimeAvoidObstacle) return;
    if (!carController.levelPieceData) return;

    const DataAIvsObstacles& tuning = Tuning();
    enemyState = EnemyState::obstacle;
    lastTimeAvoidObstacle = now + tuning.timeDelayCheckObstacle + (isLowAvoid ? tuning.timeAvoidObs : 0);

    // Which way is a guess, except at an edge of the road, from which it always goes back across.
    Random& random = Rng();
    const float range = random.Range(tuning.offsetAvoidObstacle.min, tuning.offsetAvoidObstacle.max);
    const float o = carController.currentOffset;
    const float w = carController.levelPieceData->roadWith;
    float target = 0;
    if (std::abs(w - o) < kAtTheEdge) {
        target = o >= 0 ? o - range : o + range;
    } else {
        const float s = random.Unit() < 0.5 ? -range : range;
        target = std::abs(o - s) > w ? o + s : o - s;
    }
    carController.ChangeTargetOffest(target);
}

void EnemyControl::CheckAvoidObstaclePlayer() {
    CarController& car = carController;
    if (!car.levelPieceData) return;
    const CarBoundsCheck& bounds = Tuning().carBoundsCheck;
    const auto& hits = Physics().BoxCast(SweptBox(car, bounds), 2 * bounds.extents.z, layerMaskCar);
    // The rival's own body and shield are no one to give way to.
    const auto own = [&car](const Collider* hit) { return hit->Body() == &car.rigid || car.CheckSelftCarToCar(*hit); };
    if (std::ranges::all_of(hits, own)) return;

    const float w = car.levelPieceData->roadWith;
    float minLeft = w, maxRight = -w, playerLeft = w, playerRight = -w;
    for (const Collider* hit : hits) {
        if (own(hit)) continue;
        const CarController* other = hit->GetNode().FindAbove<CarController>();
        if (!other || other == &car) continue;
        const float half = other->isPlayer ? kPassPlayer : kPassRival;
        const float left = other->currentOffset - half;
        const float right = other->currentOffset + half;
        minLeft = std::min(minLeft, left);
        maxRight = std::max(maxRight, right);
        if (other->isPlayer) {
            playerLeft = left;
            playerRight = right;
        }
    }

    // The side of the whole group of cars that is on the road and nearer; else that of the player's car alone.
    const float o = car.currentOffset;
    const auto side = [o, w](float left, float right) -> std::optional<float> {
        const bool leftFits = left >= -w;
        const bool rightFits = right <= w;
        if (leftFits && rightFits) return std::abs(left - o) < std::abs(right - o) ? left : right;
        if (leftFits) return left;
        if (rightFits) return right;
        return std::nullopt;
    };
    std::optional<float> target = side(minLeft, maxRight);
    if (!target) target = side(playerLeft, playerRight);
    if (target) car.ChangeTargetOffest(*target);
}

void EnemyControl::JumpBehindPlayer() {
    // Once the player has finished there is no one to keep up with: the rival must reach the line on its own, lap by
    // lap, and a jump to where the player last was would carry it back to the line again and again.
    if (player.isWin) return;
    // Behind a checkpoint of the fixed kind the car would only go back to its own, which it never does forward.
    if (player.spawnType == SpawnObjectType::every_where &&
        !IsFairLanding(carController.levelMapControl->GetRoadDataBack(player.lastSameple, kBehindPlayer))) {
        return;
    }
    if (carController.Teleport(player, kBehindPlayer)) carController.distanceWithPlayer = -kBehindPlayer;
}

bool EnemyControl::IsFairLanding(const RoadProjectData& landing) const {
    const LevelMapControl& map = *carController.levelMapControl;
    // A car taken over the line would not count the lap, or would be past the finish on its last.
    const float reached = map.GetCurrentLenght(landing.index, landing.splineSample.percent);
    if (carController.distanceFromStart <= map.lenghtFinish && reached > map.lenghtFinish) return false;

    const SplineSample& at = landing.splineSample;
    const Vec3 from = at.position + at.up * kLandingLaneHalf.y - at.forward * kLandingLaneBehind;
    const OrientedBox lane{from, kLandingLaneHalf, LookRotation(at.forward, at.up)};
    return Physics().BoxCast(lane, kLandingLaneBehind + kLandingLaneLength, layerMask).empty();
}

} // namespace ribbon
