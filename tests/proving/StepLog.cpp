/*
 * Records in each fixed step how a car stands against the road below it, and turns such records
 * into text. The log only reads the car, and it holds a short window of steps that a watcher
 * copies out when something goes wrong.
 */
#include "proving/StepLog.h"

#include <fmt/format.h>

#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/time/FrameClock.h"
#include "game/race/LevelMapControl.h"
#include "game/race/RaceTags.h"
#include "game/race/car/CarController.h"

namespace ribbon::proving {

void StepLog::FixedUpdate() {
    // Nothing is recorded during a respawn, but older steps stay, so a window may span one.
    if (!car.levelMapControl || car.isRespawing) return;
    const Vec3 position = car.GetNode().Position();
    const SplineSample road = car.levelMapControl->Project(position).splineSample;
    const Vec3 up = Normalized(road.up, kUp);
    StepRecord step{.time = Clock().Now(),
                    .distance = car.distanceFromStart,
                    .speed = car.speedKmPerHour,
                    .height = RoadFrame::Of(road).PointToLocal(position).y,
                    .tilt = Angle(car.GetNode().Up(), up),
                    .above = car.isAboveRoad,
                    .hullMeetsRoad = (car.rigid.passesThrough & MaskOf(RaceLayer::Road)) == 0};
    // Infinity marks a wheel whose ray meets nothing, so the minimum stays infinite only if no
    // wheel finds ground.
    step.gap = kInfinity;
    for (const WheelCollider* wheel : car.wheelDriver) {
        step.grounded += wheel->IsGrounded();
        step.touching += wheel->Gap().has_value();
        step.gap = std::min(step.gap, wheel->Gap().value_or(kInfinity));
    }
    steps.push_back(step);
    // The 26th step pushes out the first.
    if (steps.size() > kKept) steps.pop_front();
}

std::string Describe(const std::vector<StepRecord>& steps) {
    std::string text;
    for (const StepRecord& s : steps) {
        text += fmt::format(
            "    t {:7.2f} at {:6.1f} m  {:5.0f} km/h  height {:6.2f} m  tilt {:5.1f}  "
            "wheels {}/{} gap {:5.2f}  {}{}\n",
            s.time, s.distance, s.speed, s.height, s.tilt, s.grounded, s.touching, s.gap,
            s.above ? "over the road" : "NOT over the road", s.hullMeetsRoad ? ", hull solid" : "");
    }
    return text;
}

} // namespace ribbon::proving
