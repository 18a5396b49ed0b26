/*
 * Wanders between random lanes on a timer of one to three seconds, and checks for dangers every
 * third frame. Both paths end in KeepClear, which replaces the current target only when that lane
 * is blocked.
 */
#include "proving/RaceBot.h"

#include "engine/time/FrameClock.h"
#include "game/race/car/CarController.h"
#include "proving/DangerSight.h"

namespace ribbon::proving {
namespace {

constexpr float kCarHalfWidth = 1.25f; ///< metres, with room to spare
constexpr float kLaneStep = 0.25f;     ///< metres between the lanes weighed
constexpr int kLookEvery = 3;          ///< frames

} // namespace

void RaceBot::Update() {
    car.isAccelerating = true;
    const double now = Clock().Now();
    if (!car.levelPieceData) return;
    if (--framesToLook <= 0) {
        framesToLook = kLookEvery;
        KeepClear();
    }
    if (now < nextChange) return;
    nextChange = now + random.Range(1.f, 3.f);
    const float reach = car.levelPieceData->roadWith * laneShare;
    car.ChangeTargetOffest(random.Range(-reach, reach));
    // The random lane may itself be blocked, so it is checked at once and not up to three frames
    // later.
    KeepClear();
    if (!car.isRespawing && !car.isDie && random.Chance(nitroChance)) car.CallNitro();
}

void RaceBot::KeepClear() {
    if (car.isDie || car.isRespawing) return;
    // About two seconds of road, as a player sees it.
    const float range = 20 + car.speedKmPerHour / 3.6f * 1.8f;
    const std::vector<HazardSight> dangers = SeeDangers(car, range);
    if (!IsBlocked(dangers, car.targetOffset, kCarHalfWidth)) return;
    const float reach = car.levelPieceData->roadWith * laneShare;
    std::optional<float> nearest;
    for (float lane = -reach; lane <= reach; lane += kLaneStep) {
        if (IsBlocked(dangers, lane, kCarHalfWidth)) continue;
        // The strict comparison keeps the first of two equally near lanes, the left one, as the
        // scan runs from left to right.
        if (!nearest || std::abs(lane - car.targetOffset) < std::abs(*nearest - car.targetOffset)) nearest = lane;
    }
    if (nearest) car.ChangeTargetOffest(*nearest);
}

} // namespace ribbon::proving
