// How CarController brings a car back: a wrecked car at its checkpoint or where it was last on the road, a rival that
// has fallen far behind to just behind the player. Neither place is ever taken by another car.

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/time/FrameClock.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataMapManager.h"
#include "game/data/DataModeGameController.h"
#include "game/data/DataUserManager.h"
#include "game/race/LevelMapControl.h"
#include "game/race/RaceTags.h"
#include "game/race/car/CarController.h"
#include "game/race/car/GlobalGameParameters.h"
#include "game/race/skills/ShieldController.h"
#include "game/race/sound/AudioListenPos.h"
#include "game/race/sound/EngineSoundControl.h"
#include "game/services/FirebaseCtrl.h"

namespace ribbon {
namespace {

constexpr int kMostClearingCasts = 4;
constexpr float kClearingStepBack = 3; ///< metres
const Vec3 kPlaceHalfExtents{0.5f, 1.5f, 2};

float DistanceOf(const LevelMapControl& track, const RoadProjectData& place) {
    return track.GetCurrentLenght(place.index, place.splineSample.percent);
}

/// Where a car comes back: one metre above the road, along it.
Vec3 LiftedAbove(const SplineSample& sample) {
    return sample.position + sample.up;
}

} // namespace

void CarController::Respawn() {
    if (engineSoundControl) engineSoundControl->DestroyAll();
    lastHighest = timeCountFly = 0;

    RoadProjectData place = levelMapControl->Project(posSpawn);
    // A car that fell, say into a gap, last touched the road at its lip: it comes back far enough before that to gather
    // the speed to leap it, or it would fall there again and again.
    const RoadProjectData lastOnRoad =
        fellOffRoad ? levelMapControl->GetRoadDataBack(lastSameple, tuning.carRollbackDistanceAfterCrash) : lastSameple;
    if (spawnType == SpawnObjectType::every_where && lastSameple.levelPieceData &&
        DistanceOf(*levelMapControl, lastOnRoad) > DistanceOf(*levelMapControl, place)) {
        place = lastOnRoad;
    }
    if (isPlayer) {
        FirebaseCtrl::Instance().LogEventCheckPoint(DataMapManager::Instance().GetLevelCurrentMap(),
                                                    GetCheckpointIndex(nameSpawn));
    }
    place = ClearPlace(place);
    if (isPlayer) ClearSpeedLines();

    speedKmPerHour = lastSpeedKmPerHour = 0;
    PlaceOnRoad(place);
    SetFreeze(false);
    const SplineSample& sample = place.splineSample;
    rigid.Teleport(LiftedAbove(sample), LookRotation(sample.forward, sample.up));
    if (fxExplosion) fxExplosion->SetActive(false);
    isDie = false;
    if (isPlayer && audioListenPos) audioListenPos->Init(GetNode());
    if (respawnAction) respawnAction();
    currentOffset = nextOffset = targetOffset = smoothNextOffset = 0;
    EndNitro();

    if (!isPlayer) return;
    const DataUserManager& user = DataUserManager::Instance();
    if (user.configTesting.isShieldWhenRespawn && shieldController) {
        shieldController->ShowShieldWhenRespawn();
        AfterUnscaled(user.configTesting.timeShieldWhenRespawn, [this] { shieldController->HideShieldWhenRespawn(); });
    }
    if (!user.isShowAdsWhenDie) RequestCrashAd();
    const DataModeGameController* modes = DataModeGameController::Find();
    if (modes && modes->modeGame == ModeGame::SuperKart) {
        FirebaseCtrl::Instance().LogEventActionSuperKart(DataLevelManager::Instance().levelSuperKart,
                                                         ActionSuperKart::die);
    }
}

bool CarController::Teleport(const CarController& c, float distance) {
    RoadProjectData place;
    if (c.spawnType == SpawnObjectType::every_where) {
        place = levelMapControl->GetRoadDataBack(c.lastSameple, distance);
        if (lastSameple.levelPieceData &&
            DistanceOf(*levelMapControl, lastSameple) > DistanceOf(*levelMapControl, place)) {
            place = lastSameple;
        }
    } else {
        place = levelMapControl->Project(posSpawn);
    }
    place = ClearPlace(place);
    levelPieceData = place.levelPieceData;
    indexLevelPiece = place.index;
    curentSameple = place.splineSample;
    const float reached = DistanceOf(*levelMapControl, place);
    // A place level with the car is no move forward; taken every frame, it would hold the car there. The road beyond
    // the line belongs to the lap before: a car that has rolled on round the start of the road has left it behind,
    // however far it lies from the start.
    const float line = levelMapControl->lenghtFinish;
    if (reached <= distanceFromStart || (reached > line && distanceFromStart < line)) return false;

    Reset();
    PlaceOnRoad(place);
    const SplineSample& sample = place.splineSample;
    rigid.Teleport(LiftedAbove(sample), LookRotation(sample.forward, sample.up));
    UpdateTargetPositionAndOffset(GetNode().Position(), FrameClock::kFixedStep);
    ValidateRoadNormalAndPositionOnRoad(false, Clock().Now());
    rigid.SetVelocity(curentSameple.forward * (speedKmPerHour / 3.6f));
    distanceFromStart = distanceFromStartRealty = reached;
    return true;
}

RoadProjectData CarController::ClearPlace(RoadProjectData place) const {
    for (int cast = 0; cast < kMostClearingCasts; ++cast) {
        const SplineSample& at = place.splineSample;
        const OrientedBox box{at.position, kPlaceHalfExtents, LookRotation(at.forward, at.up)};
        const auto& found = Physics().BoxCast(box, 1, MaskOf(RaceLayer::Car));
        // A car is never in its own way.
        const bool blocked = std::ranges::any_of(found, [&](const Collider* hit) { return hit->Body() != &rigid; });
        if (!blocked) break;
        place = levelMapControl->GetRoadDataBack(place, kClearingStepBack);
    }
    return place;
}

void CarController::PlaceOnRoad(const RoadProjectData& place) {
    levelPieceData = place.levelPieceData;
    indexLevelPiece = place.index;
    curentSameple = place.splineSample;
    roadNormal = lastRoadNormal = curentSameple.up != Vec3(0) ? curentSameple.up : kUp;
    roadForward = targetForward = curentSameple.forward;
    positionOnRoadSurface = targetPosition = curentSameple.position;
}

} // namespace ribbon
