// The fixed step of CarController: the speed pad and the nitro, the road under the car, the steering target, the
// drive, the pull toward the road, flights and landings, and the deaths that the step detects.

#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/time/FrameClock.h"
#include "game/data/DataUserManager.h"
#include "game/race/LevelMapControl.h"
#include "game/race/RaceTags.h"
#include "game/race/car/CarController.h"
#include "game/race/car/CarMovementParameters.h"
#include "game/race/car/GlobalGameParameters.h"
#include "game/race/sound/AudioListenPos.h"
#include "game/race/sound/EngineSoundControl.h"

namespace ribbon {
namespace {

constexpr float kKmPerHourPerMetrePerSecond = 3.6f;
constexpr float kLeastTargetSpeed = 4;  ///< km/h: the steering target always moves on
constexpr float kStuckSpeed = 4;        ///< km/h
constexpr float kSpeedLinesSpeed = 120; ///< km/h
constexpr float kTargetDistance = 15;   ///< metres ahead
constexpr float kRayLength = 50;        ///< metres below the wheels in which the road still counts as under the car
constexpr float kTiltTowardHits = 36;   ///< degrees
constexpr float kHullMeetsRoad = 45;    ///< degrees of tilt from which the hull rests on the road
constexpr float kBelowTopBand = 10;     ///< km/h
const Vec3 kDown{0, -1, 0};

} // namespace

// The order matters, as each step feeds the next: the boost before the speed, the projection
// before the target, the wheels' rays before the height and the drive, and isAboveRoad before the
// choice between holding and falling. The deaths come last but for the display and the collision
// layer, which then already see a car that died in this step.
void CarController::UpdateObject(float dt) {
    const double now = Clock().Now();
    // While this is set the car is held in place: the velocity is cleared in every step, so
    // gravity cannot build up, and none of the timers below run.
    if (isRespawing) {
        rigid.passesThrough = RaceLayer::Ground;
        rigid.useGravity = true;
        rigid.SetVelocity(Vec3(0));
        speedKmPerHour = lastSpeedKmPerHour = 0;
        return;
    }
    if (isPlayer) Switch(race.parSpeed.Get(), speedKmPerHour > kSpeedLinesSpeed && !isWin);
    StepSpeedPad(now, dt);

    const Vec3 p = GetNode().Position();
    const RoadProjectData projection = levelMapControl->Project(p);
    curentSameple = projection.splineSample;
    levelPieceData = projection.levelPieceData;
    indexLevelPiece = projection.index;
    UpdateTargetPositionAndOffset(p, dt);

    // Taken while curentSameple is still the projection of the body;
    // ValidateRoadNormalAndPositionOnRoad may replace it with that of the surface under the
    // wheels.
    const Vec3 local = RoadFrame::Of(curentSameple).PointToLocal(p);
    currentOffset = local.x;
    const bool onGround = CheckOnGround();
    ValidateRoadNormalAndPositionOnRoad(onGround, now);
    MeasureHeight(p, local);
    // The road reaches roadWith to either side of its middle: 3 metres off with a roadWith of 6
    // gives 0.5, and a car beyond the edge stays at 1 or -1.
    normalizedLateralOffset = std::clamp(currentOffset / levelPieceData->roadWith, -1.f, 1.f);

    // A wrecked car is left to the physics, and its distance stays where it died.
    if (!isDie) {
        StepNitro(now, dt);
        Drive(p, dt);
        distanceFromStart = levelMapControl->GetCurrentLenght(indexLevelPiece, curentSameple.percent);
        distanceFromStartRealty = distanceFromStart + local.z;
        posNormalize = distanceFromStart / levelMapControl->lenghtMap;
    }
    if (isAboveRoad) {
        HoldToRoad(projection, onGround);
    } else {
        Fall(local, now);
    }
    Land(onGround, dt);
    CheckDeaths(dt);
    if (!isPlayer) ShowRivalFlames();
    if (isPlayer) ChangeMaterialReflection();

    // A wrecked or overturned car lies on the road; a driving one meets it with its wheels alone.
    const bool upright = Angle(GetNode().Up(), roadNormal) < kHullMeetsRoad;
    rigid.passesThrough = !isDie && upright ? RaceLayer::Ground : 0;
    AnimateWheels();
}

// The boost rises at twice its value per second, so it is full after half a second, holds until
// the time since the pad is up, then falls as fast. With a boost of 40 and steps of 0.02 seconds
// it changes by 1.6 a step.
void CarController::StepSpeedPad(double now, float dt) {
    if (!isIncreaseSpeedRoad) {
        if (isPlayer) CallHook(race.padBar, std::nullopt);
        return;
    }
    const float boost = tuning.valueIncreaseOnRoadSpeed;
    const float hold = tuning.timeIncreaseOnRoadSpeed;
    const float elapsed = static_cast<float>(now - timeStartIncreaseSpeedRoad);
    if (elapsed < hold) {
        if (increaseSpeedRoad < boost) increaseSpeedRoad = std::min(increaseSpeedRoad + 2 * boost * dt, boost);
        if (isPlayer) CallHook(race.padBar, 1 - elapsed / hold);
        return;
    }
    if (isPlayer) CallHook(race.padBar, std::nullopt);
    if (increaseSpeedRoad > 0) increaseSpeedRoad -= 2 * boost * dt;
    // The flag stays set while the boost falls, so that this method keeps running; the last step
    // may go below zero and is put back to 0.
    if (increaseSpeedRoad > 0) return;
    isIncreaseSpeedRoad = false;
    increaseSpeedRoad = 0;
    PlayBoostEffects(parIncreaseRoad, nullptr, false);
    PlayBoostEffects(parIncreaseRoadInstant, parIncreaseRoadAppear, false);
}

void CarController::StepNitro(double now, float dt) {
    if (!isNitro) return;
    if (isWin) return EndNitro();
    const NitroInfo& nitro = tuning.nitroInfo;
    const double fallFrom = timeStartNitro + nitro.baseTimeNitro;
    if (now <= fallFrom) {
        // Grows by equal parts to the full value: 30 km/h over 0.5 seconds in steps of 0.02
        // seconds makes 1.2 a step.
        speedAddNitro =
            std::clamp(speedAddNitro + nitro.speedAddValue / (nitro.timeChangeMaxSpeed / dt), 0.f, nitro.speedAddValue);
    } else if (now - fallFrom >= nitro.timeSpeedDown) {
        return EndNitro();
    } else {
        // The fall follows the clock, not the last step's value: half a second into a fall of 2
        // seconds, three quarters of the boost are left.
        speedAddNitro = nitro.speedAddValue * (1 - Clamp01(static_cast<float>(now - fallFrom) / nitro.timeSpeedDown));
    }
    if (isPlayer) {
        // The bar runs through the full boost and its fall in one go: with 3 seconds and then 1, a
        // quarter is left when the fall begins.
        const float whole = nitro.baseTimeNitro + nitro.timeSpeedDown;
        CallHook(race.nitroBar, 1 - static_cast<float>(now - timeStartNitro) / whole);
    }
}

void CarController::UpdateTargetPositionAndOffset(Vec3 p, float dt) {
    const float width = levelPieceData->roadWith;
    // Clamped in every step, because the car may have come onto a piece with a narrower road since
    // the offsets were set.
    targetOffset = std::clamp(targetOffset, -width, width);
    nextOffset = std::clamp(nextOffset, -width, width);
    // A sudden change of targetOffset becomes a gradual move across the road. smoothNextOffset
    // carries the rate of that move from step to step, which is why Respawn clears it with the
    // offsets.
    nextOffset = SmoothDamp(nextOffset, targetOffset, smoothNextOffset, tuning.lateralOffsetSmoothingTime,
                            tuning.lateralOffsetSmoothingMaxSpeed, dt);
    // This raises the field itself, but Drive writes the speed model's value over it later in the
    // step, so CheckDeaths can still see a car that is stuck.
    speedKmPerHour = std::max(speedKmPerHour, kLeastTargetSpeed);

    // The target is counted from where the car will be at the end of this step: at 72 km/h and
    // 0.02 seconds that is 0.4 metres on.
    const double ahead =
        levelPieceData->roadSpline.Travel(curentSameple.percent, speedKmPerHour / kKmPerHourPerMetrePerSecond * dt);
    const Vec3 l = RoadFrame::Of(curentSameple).PointToLocal(p);
    const auto target =
        levelMapControl->GetPosWithNextDistance(indexLevelPiece, ahead, kTargetDistance, {nextOffset, l.y, l.z});
    targetPosition = target.position;
    targetForward = target.forward;
}

// One wheel in the air is enough for false, while isAboveRoad needs just three rays that find
// road. A car without driving wheels would count as on the ground.
bool CarController::CheckOnGround() const {
    return std::ranges::all_of(wheelDriver, &WheelCollider::IsGrounded);
}

void CarController::ValidateRoadNormalAndPositionOnRoad(bool onGround, double now) {
    Vec3 normals(0);
    Vec3 points(0);
    int hits = 0;
    for (const WheelCollider* wheel : wheelDriver) {
        // The rays go against the last known road normal and not straight down, so the road is
        // still found on a steep bank or in a loop.
        const auto hit = Physics().Raycast(wheel->GetNode().Position(), -roadNormal, kRayLength, RaceLayer::Ground);
        if (!hit || hit->collider->GetNode().layer == RaceLayer::OffRoad) continue;
        normals += hit->normal;
        points += hit->point;
        ++hits;
    }
    // With one or two hits the car counts as off the road, yet the normal and the position still
    // follow those hits. With none, the last ones are kept, which also avoids dividing by zero
    // below.
    if (hits > 2) {
        isAboveRoad = true;
    } else {
        // Set only on the step that leaves the road, so Fall measures the whole time since then.
        if (isAboveRoad) startTimeFall = now;
        isAboveRoad = false;
        if (hits == 0) return;
    }

    const float count = static_cast<float>(hits);
    // Normals that cancel each other out give no direction to use.
    if (glm::dot(normals, normals) < 1e-10f) {
        roadNormal = kUp;
    } else {
        roadNormal = normals / count;
        const Vec3 splineUp = Normalized(curentSameple.up);
        // With a wheel off the ground the hits may come from a slope beyond the road: lean only partly their way.
        if (!onGround && splineUp != Vec3(0) && glm::dot(splineUp, roadNormal) < 0.8f) {
            // For unit vectors, 0.8 is about 37 degrees apart. The cross product is the axis that
            // turns the hits' normal toward the spline's up, so the negative angle leans the
            // spline's up the other way, toward the hits.
            roadNormal = AngleAxis(-kTiltTowardHits, glm::cross(roadNormal, splineUp)) * splineUp;
        }
    }
    // The mean of the hits stands for the road under the car; the sample projected from it is what
    // the steering and the chord use.
    positionOnRoadSurface = points / count;
    curentSameple = levelPieceData->roadSpline.Project(positionOnRoadSurface);
    roadForward = curentSameple.forward;
}

// Measured along the road's normal from the surface point of the last rays that hit, so in a
// flight over a gap it counts from the road the car left.
void CarController::MeasureHeight(Vec3 p, Vec3 local) {
    const Vec3 across = Normalized(glm::cross(local, roadNormal));
    heighAboveRoad = glm::dot(across, across) < 0.1f
                         ? 0
                         : RoadFrame::Of(positionOnRoadSurface, across, roadNormal).PointToLocal(p).y;
}

void CarController::Drive(Vec3 p, float dt) {
    wheelsSteeringAngle = SteeringAngle(p);
    const RoadFrame m = RoadFrame::Of(positionOnRoadSurface, roadForward, roadNormal);
    // Reads the body's velocity as the physics left it, so it must come before the new velocity is
    // set at the end.
    GetSpeedKmPerHour(m);
    ChangeWheelSteeringAngle(wheelsSteeringAngle, dt);

    // The speed along the road is the speed model's; what the body does across the road's plane is its own. That is
    // measured against the road as it was in the last step: where the road curves, as in a loop, its turn since then
    // is no motion of the car toward it.
    const Vec3 body = rigid.Velocity();
    const Vec3 along = m.DirectionToLocal(body);
    // The body gives the direction in the road's plane and the speed model the length: a body
    // going 25 m/s along the road and 2 away from it, at a model speed of 108 km/h, leaves with 30
    // and 2.
    Vec3 velocity = m.DirectionToWorld(Normalized(Flat(along)) * (speedKmPerHour / kKmPerHourPerMetrePerSecond) +
                                       Vec3(0, glm::dot(body, lastRoadNormal), 0));
    lastRoadNormal = roadNormal;
    const float tilt = Angle(GetNode().Up(), roadNormal);

    // A target at the car itself gives no direction, so the velocity is then left as it is.
    if (const Vec3 toTarget = Normalized(targetPosition - p); glm::dot(toTarget, toTarget) > 0.01f) {
        velocity = ClampVelocityXZByAngleToTargetDirection(RoadFrame::Of(curentSameple.position, toTarget, roadNormal),
                                                           velocity);
    }
    ClampRotation(m, dt, tilt);
    if (isAboveRoad) {
        Vec3 inRoad = m.DirectionToLocal(velocity);
        // Only the speed away from the road is capped, to keep bumps from throwing the car off;
        // motion toward the road passes unchanged, and a car in flight skips this.
        inRoad.y = std::min(inRoad.y, Handling().maxAllowedVerticalVelocity);
        velocity = m.DirectionToWorld(inRoad);
    }
    rigid.SetVelocity(AlongChord(velocity, dt));
}

Vec3 CarController::AlongChord(Vec3 velocity, float dt) const {
    // Along the tangent, a fast car would leave a loop or a crest within one step by as much as its suspension can
    // travel; it goes along the chord to where the road will be at the step's end instead.
    const Spline& road = levelPieceData->roadSpline;
    const double ahead = road.Travel(curentSameple.percent, speedKmPerHour / kKmPerHourPerMetrePerSecond * dt);
    // The turn takes the road's up from now to the end of the step, and half of it gives the
    // chord: if the up turns by 4 degrees, the velocity turns by 2.
    const Quat turn(curentSameple.up, road.Evaluate(ahead).up);
    return glm::slerp(kNoRotation, turn, 0.5f) * velocity;
}

// The size of the angle is measured in the road's plane, the sign by the side of the car's own
// frame on which the target lies; positive is its x side.
float CarController::SteeringAngle(Vec3 p) const {
    const RoadFrame road = RoadFrame::Of(positionOnRoadSurface, curentSameple.forward, roadNormal);
    const Vec3 heading = Normalized(Flat(road.DirectionToLocal(GetNode().Forward())));
    const Vec3 toTarget = Flat(road.DirectionToLocal(targetPosition - p));
    const float angle = Handling().angleToTargetDirectionRange.Clamp(Angle(heading, toTarget));
    const RoadFrame own{p, GetNode().Rotation()};
    return own.PointToLocal(targetPosition).x >= 0 ? angle : -angle;
}

// Well below the top speed the measured speed counts, so the wheels' torque does the accelerating,
// unless a nitro runs. Near the top, nitro or pad adds a fixed step to the measured speed, and
// only above the road. Each result stays between 0 and the top speed with nitro.
void CarController::GetSpeedKmPerHour(const RoadFrame& m) {
    const float top = GetMaxSpeedKmperHourNitro();
    const float topWithoutNitro = maxSpeedKm + increaseSpeed - decreaseSpeed;
    const float measured = glm::length(Flat(m.DirectionToLocal(rigid.Velocity()))) * kKmPerHourPerMetrePerSecond;
    const float step = tuning.nitroInfo.detalSpeed;
    const auto limit = [top](float speed) { return std::clamp(speed, 0.f, top); };

    float s = speedKmPerHour;
    if (alwaysMaxSpeed && Free()) {
        s = top;
    } else if (s < topWithoutNitro + increaseSpeedRoad - kBelowTopBand) {
        if (isNitro) {
            // Closes a tenth of the gap to maxSpeedKm in each step: 100 km/h with a maximum of 200
            // becomes 110, then 119.
            s = limit(s + (maxSpeedKm - s) * 0.1f);
        } else {
            s = limit(measured);
            if (isIncreaseSpeedRoad) s = limit(s + step * 0.5f);
        }
    } else {
        s = limit(measured);
        if (isNitro && isAboveRoad) {
            s = limit(s + step);
        } else if (isIncreaseSpeedRoad && isAboveRoad) {
            s = limit(s + step * 0.5f);
        }
    }
    speedKmPerHour = s;
    for (ParticleEffect* smoke : parSmoke) Switch(smoke, s <= 5);
}

void CarController::ChangeWheelSteeringAngle(float angle, float dt) {
    const CarMovementParameters& handling = Handling();
    const float deadZone = handling.minSteerAngleDeviationToStartSteering;
    for (size_t i = 0; i < wheelTurn.size(); ++i) {
        // The dampers are paired with the steered wheels by index, so there must be at least as
        // many of them.
        FloatValueSmoothDamper& damper = floatValueSmoothDampersWheelSteering[i];
        damper.SetTargetValue(std::abs(angle) <= deadZone ? 0 : angle);
        damper.SetMaxSpeed(handling.wheelsSteeringSmoothingMaxSpeed);
        damper.UpdateObject(handling.wheelsSteeringSmoothingTime, dt);
        // The dead zone is applied again to the smoothed angle, so the wheels stand straight while
        // the damper settles near zero.
        wheelTurn[i]->steerAngle = std::abs(damper.CurrentValue()) <= deadZone ? 0 : damper.CurrentValue();
    }

    const bool driving = WantsToMove() && !isWin;
    const float share =
        handling.motorTorqueOverSpeedCurve.Evaluate(handling.speedRangeInKMPerHour.GetInverseLerpValue(speedKmPerHour));
    // The torque is shared among the driving wheels; the 1 guards the division when there are
    // none.
    const float torque = handling.motorTorqueRange.Lerp(share) * handling.diffGearing /
                         static_cast<float>(std::max<size_t>(wheelDriver.size(), 1));
    for (WheelCollider* wheel : wheelDriver) {
        wheel->brakeTorque = driving ? 0 : handling.brakeForce;
        wheel->motorTorque = driving ? torque : 0;
    }
}

void CarController::HoldToRoad(const RoadProjectData& projection, bool onGround) {
    // World gravity gives way to a pull against the road's normal, which holds the car to a bank
    // or a loop. Fall turns world gravity on again.
    rigid.useGravity = false;
    const float scale = tuning.carGravityScaleOverSpeedRange.Lerp(tuning.carGravityScaleOverSpeedChangingCurve.Evaluate(
        tuning.carSpeedRangeForGravityScaling.GetInverseLerpValue(speedKmPerHour)));
    rigid.AddAcceleration(-Normalized(roadNormal, kUp) * (PhysicsWorld::kGravity * scale));
    // Respawn and Teleport may bring a car back to this place, so it is kept only while the car is
    // above the road and Free.
    if (Free()) lastSameple = projection;
    // Compares with the speed of the last step above the road, so lastSpeedKmPerHour is updated
    // after it.
    if (onGround && lastSpeedKmPerHour - speedKmPerHour > tuning.speedDeltaWheelSound && engineSoundControl) {
        engineSoundControl->PlayTireSound(0.5f);
    }
    if (objNeon) objNeon->SetActive(onGround);
    lastSpeedKmPerHour = speedKmPerHour;
}

void CarController::Fall(Vec3 local, double now) {
    if (objNeon) objNeon->SetActive(false);
    // Time in the air alone does not end a flight: the car must also be below the road's sample,
    // so a long leap can still land. Dying without an explosion makes Respawn set the car further
    // back.
    if (now - startTimeFall > tuning.carUpsideDownStateDetectionTime && local.y < 0 && Free()) Die(false);
    rigid.useGravity = true;
}

// A flight lasts until all driving wheels touch again. Its time and greatest height are gathered
// on the way and used on the first grounded step, where short hops stay silent.
void CarController::Land(bool onGround, float dt) {
    if (!onGround) {
        timeCountFly += dt;
        lastHighest = std::max(lastHighest, heighAboveRoad);
        return;
    }
    if (timeCountFly > tuning.timePlayOnGround) {
        if (engineSoundControl) {
            engineSoundControl->PlayOnGround(lastHighest);
            if (std::abs(currentOffset - nextOffset) >= 0.8f) engineSoundControl->PlayTireSound(0.3f);
        }
        if (isPlayer) {
            CallHook(race.startShake, kDown, 0.3f);
            if (parCarToRoad && !parCarToRoad->IsPlaying()) parCarToRoad->Play();
        }
    }
    timeCountFly = lastHighest = 0;
}

void CarController::CheckDeaths(float dt) {
    if (!Free()) {
        timeUpSideDown = timeStuck = lastHighest = timeCountFly = 0;
        return;
    }
    // Measured against the road's normal, not the world's up, so driving through a loop is not
    // lying overturned. The time must run without a break, as one upright step clears it.
    if (glm::dot(GetNode().Up(), roadNormal) < 0) {
        timeUpSideDown += dt;
        if (timeUpSideDown > tuning.carUpsideDownStateDetectionTime) Die(true);
    } else {
        timeUpSideDown = 0;
    }
    // Free is asked again because the check above may just have called Die. A car that does not
    // want to move may stand still as long as it likes.
    if (Free() && speedKmPerHour < kStuckSpeed && WantsToMove()) {
        timeStuck += dt;
        if (timeStuck > tuning.carStuckStateDetectionTime) Die(true);
    } else {
        timeStuck = 0;
    }
}

void CarController::ShowRivalFlames() {
    const bool catchingUp = increaseSpeed > 0 && decreaseSpeed <= 0 && isAccelerating && timeForwardPlayer < 2;
    if (!catchingUp) return PlayBoostEffects(parNitro, parIncreaseNitroInstant, false);
    // The flames start only while distanceWithPlayer is negative, but once lit they burn on until
    // the rival stops catching up.
    if (distanceWithPlayer < 0) PlayBoostEffects(parNitro, parIncreaseNitroInstant, true);
}

void CarController::Die(bool withExplosion) {
    isDie = true;
    // Respawn reads this to decide whether the car needs a run-up before the place where it left
    // the road.
    fellOffRoad = !withExplosion;
    if (withExplosion) {
        if (fxExplosion) ShowExplosion(GetNode().Position());
        if (engineSoundControl) engineSoundControl->PlayerExplosion();
    }
    lastTimeDie = Clock().Now();
    if (!isPlayer) return;
    if (audioListenPos) audioListenPos->CallDie();
    if (withExplosion) CallHook(race.startShake, kDown, 0.3f);
    // Respawn asks for the ad when this setting is off, so with an unchanged setting a death asks
    // for it once.
    if (DataUserManager::Instance().isShowAdsWhenDie) RequestCrashAd();
}

} // namespace ribbon
