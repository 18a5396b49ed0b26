/*
 * Readies a car for a race, takes over the parts of its body, bounds its lateral target and gates
 * its two update loops. Init reads the car's place from its node and derives the road, progress
 * and offsets from it, so the car must stand on its grid place and have its level map and wheels
 * before the call. It leaves the car held until CallStart releases it. The fixed step runs unless
 * the car is frozen, while the frame update only waits out the delay after a death and then
 * respawns the car.
 */
#include "game/race/car/CarController.h"

#include <charconv>

#include "engine/particles/ParticleEffect.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/time/FrameClock.h"
#include "game/cars/CarRender.h"
#include "game/data/CarDataBaseManager.h"
#include "game/race/LevelMapControl.h"
#include "game/race/car/CarMovementParameters.h"
#include "game/race/car/GlobalGameParameters.h"
#include "game/race/skills/ShieldController.h"
#include "game/race/sound/AudioListenPos.h"
#include "game/race/sound/EngineSoundControl.h"

namespace ribbon {

CarController::CarController(Node& node, RigidBody& rigid, bool isPlayer)
    : Component(node), rigid(rigid), isPlayer(isPlayer), tuning(GlobalGameParameters::Instance()) {}

// A null `c` keeps the handling of an earlier call, so the first call needs one: the brake force
// below is read through it. An index of -1 leaves out a rival's name tag.
void CarController::Init(const CarMovementParameters* c, int indexInfo_, bool isBoss) {
    if (c) carMovementParameters = c;
    isUseNitro = false;
    if (engineSoundControl) engineSoundControl->DestroyAll();
    if (shieldController) shieldController->Init(isPlayer, GetNode().name);

    if (isPlayer) {
        ClearSpeedLines();
    } else if (indexInfo_ != -1) {
        try {
            CallHook(race.nameTag, *this, !isBoss, indexInfo_);
        } catch (const std::exception&) { // a rival without a profile races without a tag
        }
    }

    rigid.centerOfMass = centerOfMass;
    for (FloatValueSmoothDamper& damper : floatValueSmoothDampersWheelSteering) {
        damper.SetMaxSpeed(kInfinity);
        damper.Reset(0);
    }

    SetFreeze(false);
    rigid.SetVelocity(Vec3(0));
    rigid.SetAngularVelocity(Vec3(0));
    speedKmPerHour = lastSpeedKmPerHour = 0;
    for (WheelCollider* wheel : wheelTurn) wheel->steerAngle = 0;
    for (WheelCollider* wheel : wheelDriver) {
        wheel->brakeTorque = Handling().brakeForce;
        wheel->motorTorque = 0;
    }
    for (Node* wheel : wheelsTransform) {
        if (wheel) wheel->SetLocalRotation(kNoRotation);
    }
    // A boost of an abandoned race would otherwise carry over onto the grid of the next one.
    if (isNitro) EndNitro();
    isIncreaseSpeedRoad = false;
    increaseSpeedRoad = 0;

    const Vec3 position = GetNode().Position();
    lastSameple = levelMapControl->Project(position);
    curentSameple = lastSameple.splineSample;
    levelPieceData = lastSameple.levelPieceData;
    indexLevelPiece = lastSameple.index;
    distanceFromStart = distanceFromStartRealty =
        levelMapControl->GetCurrentLenght(indexLevelPiece, curentSameple.percent);
    posNormalize = 0;

    // All three start at the car's own offset, so a car placed 2 metres to the side has a target
    // of 2 and does not pull toward the middle at the start.
    currentOffset = targetOffset = nextOffset = RoadFrame::Of(curentSameple).PointToLocal(position).x;
    smoothNextOffset = 0;
    positionOnRoadSurface = targetPosition = position;
    targetForward = roadForward = curentSameple.forward;
    roadNormal = lastRoadNormal = curentSameple.up;

    // Until a checkpoint replaces it, the grid place is the one on record for a respawn.
    spawnType = SpawnObjectType::fixed_position;
    posSpawn = position;
    timeUpSideDown = timeStuck = 0;
    _countNitroInMap = 0;
    if (fxExplosion) fxExplosion->SetActive(false);
    PlayBoostEffects(parIncreaseRoad, nullptr, false);
    PlayBoostEffects(parIncreaseRoadInstant, parIncreaseRoadAppear, false);

    if (isPlayer) {
        ChangeMaxSpeed();
        if (audioListenPos) audioListenPos->Init(GetNode());
        if (shieldController) shieldController->SetActive(false);
    }
    isDie = isWin = alwaysMaxSpeed = false;
    increaseSpeed = decreaseSpeed = 0;
    indexInfo = indexInfo_;
    isRespawing = true;
    CurLap = 1;
}

void CarController::SetPosition(const Node& trs) {
    rigid.Teleport(trs.Position(), trs.Rotation());
}

void CarController::CallStart() {
    timeStart = Clock().Now();
    isRespawing = false;
}

void CarController::HideEnemy() {
    if (!isPlayer) GetNode().SetActive(false);
}

void CarController::Reset() {
    if (engineSoundControl) engineSoundControl->DestroyAll();
    for (FloatValueSmoothDamper& damper : floatValueSmoothDampersWheelSteering) damper.Reset(0);
    EndNitro();
    speedKmPerHour = lastSpeedKmPerHour = lastHighest = timeCountFly = 0;
    currentOffset = nextOffset = targetOffset = smoothNextOffset = 0;
    if (fxExplosion) fxExplosion->SetActive(false);
}

void CarController::TakeOverBody(CarRender& render) {
    const CarBody& body = *render.objBody;
    // The wheels come first, since SetIncreaseSpeedRoad places its bursts at them.
    wheelsTransform = render.parrentWheelRender;
    SetCenterOfMass(body.centerOfMass);
    SetSmoke(body.parSmoke);
    SetNitro(body.parNitro);
    SetIncreaseSpeedRoad(body.parIncreaseSpeed);
    SetNeon(render.neonObj.Get());
    // A new body wears its skin's paint; the player's own is made for it at the next step.
    objBody = render.objBody;
    curMaterial = nullptr;
}

void CarController::SetCenterOfMass(const Node& trs) {
    centerOfMass = RoadFrame{GetNode().Position(), GetNode().Rotation()}.PointToLocal(trs.Position());
    rigid.centerOfMass = centerOfMass;
}

void CarController::SetNitro(std::vector<ParticleEffect*> particles) {
    parNitro = std::move(particles);
    PlayBoostEffects(parNitro, parIncreaseNitroInstant, false);
}

void CarController::SetIncreaseSpeedRoad(std::vector<ParticleEffect*> particles) {
    parIncreaseRoad = std::move(particles);
    PlayBoostEffects(parIncreaseRoad, parIncreaseRoadAppear, false);
    // Bursts 0 and 1 go to wheels 2 and 3; a third would ask for wheel 4, get none and stay where
    // it is, as they all do while the wheel holders are null.
    for (size_t j = 0; j < parIncreaseRoadInstant.size(); ++j) {
        ParticleEffect* burst = parIncreaseRoadInstant[j];
        if (!burst) continue;
        burst->Stop();
        // Behind the rear wheels, on the road.
        if (Node* wheel = j + 2 < wheelsTransform.size() ? wheelsTransform[j + 2] : nullptr) {
            burst->GetNode().SetPosition(wheel->Position());
            // The world place is set first, as the half metre down and along is counted in the
            // parent's axes.
            burst->GetNode().SetLocalPosition(burst->GetNode().LocalPosition() + Vec3(0, -0.5f, 0.5f));
        }
    }
}

void CarController::ChangeMaxSpeed() {
    const CarDataBaseManager& cars = CarDataBaseManager::Instance();
    maxSpeedKm = cars.Stat(cars.data.indexSelectCar, StatLine::Speed);
}

void CarController::ChangeMaxSpeed(int idCar) {
    maxSpeedKm = CarDataBaseManager::Instance().Get(idCar).TopStat(StatLine::Speed);
}

void CarController::ChangeMaxSpeedEnemy(float speedAdd) {
    const CarDataBaseManager& cars = CarDataBaseManager::Instance();
    maxSpeedKm = cars.Get(cars.data.indexSelectCar).metricDefault[StatLine::Speed] + speedAdd;
}

void CarController::ChangeOffsetInput(float laterOffsetChangeAmountInUnits) {
    const float width = levelPieceData ? levelPieceData->roadWith : 0;
    // The clamp acts on the stored target, so pushing past the edge is not saved up: with a
    // half-width of 6, a target of 5 moved by 3 becomes 6, and moving back by 1 gives 5. Without a
    // track piece the width is 0 and the target is the middle.
    targetOffset = std::clamp(targetOffset + laterOffsetChangeAmountInUnits, -width, width);
}

void CarController::ChangeTargetOffest(float offset) {
    const float width = levelPieceData ? levelPieceData->roadWith : 0;
    targetOffset = std::clamp(offset, -width, width);
}

// With 10 metres left on this piece, a distance of 15 is looked up 5 metres beyond its end through
// the level map. Needs a track piece, which Init sets.
SplineSample CarController::GetLookAtTargetPoint(float distance) const {
    const Spline& road = levelPieceData->roadSpline;
    const float rest = road.CalculateLength(curentSameple.percent, 1);
    if (distance <= rest) return road.Evaluate(road.Travel(curentSameple.percent, distance));
    return levelMapControl->GetLookAtTargetPointOver(distance - rest, indexLevelPiece, levelPieceData->GetEndPos());
}

int CarController::GetCheckpointIndex(std::string_view name) {
    const size_t cut = name.rfind('_');
    if (name.empty() || cut == std::string_view::npos) return -1;
    const std::string_view digits = name.substr(cut + 1);
    int index = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The whole tail must be a number: "gate_12" gives 12, while "gate_", "gate_3b" and a number
    // too large for an int give -1.
    return error == std::errc() && end == digits.data() + digits.size() ? index : -1;
}

void CarController::FixedUpdate() {
    if (!_isFreeze) UpdateObject(Clock().Delta());
}

void CarController::Update() {
    if (_isFreeze || isRespawing || !isDie) return;
    // A death at second 20 with a delay of 2 respawns on the first frame after 22. A frozen car
    // waits until it thaws, and then goes at once if the delay is over.
    if (Clock().Now() > lastTimeDie + tuning.playerRespawnDelayAfterCrash) Respawn();
}

} // namespace ribbon
