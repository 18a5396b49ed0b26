/*
 * Steers a car by giving it small sideways inputs. Every third frame a lane is chosen by weighing
 * other cars, hazards and speed pads, all reduced to the same distance, offset and half-width;
 * every frame the car's target then moves towards that lane by a limited step. Nitro is judged
 * separately on the same dangers, over a fixed stretch.
 */
#include "proving/FairDriver.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/FrameClock.h"
#include "game/data/DataUserManager.h"
#include "game/race/LevelMapControl.h"
#include "game/race/RaceTags.h"
#include "game/race/car/CarController.h"
#include "game/race/car/GlobalGameParameters.h"
#include "game/race/props/InCreaseSpeedRoadBox.h"
#include "game/race/rivals/RaceProgress.h"
#include "proving/DangerSight.h"
#include "proving/LaneChoice.h"

namespace ribbon::proving {
namespace {

constexpr int kThinkEvery = 3;           ///< frames
constexpr float kLargestSwipe = 45;      ///< reference pixels a frame, about as fast as a thumb moves
constexpr float kNitroEvery = 6;         ///< seconds at least between two nitros
constexpr float kNitroSpeed = 80;        ///< km/h
constexpr float kNitroStraight = 0.985f; ///< the cosine of the bend allowed on the stretch ahead
constexpr float kNitroClear = 70;        ///< metres ahead that must be clear
constexpr float kOtherCarHalf = 1;       ///< metres

} // namespace

FairDriver::FairDriver(Node& node, CarController& car, std::vector<const CarController*> field)
    : Component(node), car(car), field(std::move(field)) {}

void FairDriver::Update() {
    car.isAccelerating = true;
    // ChooseLane reads levelPieceData without checking it, so this return must come before any
    // lane is chosen.
    if (car.isRespawing || car.isDie || car.isWin || !car.levelPieceData) return;
    if (useNitro) TryNitro();
    if (--framesToThink <= 0) {
        chosen = ChooseOffset();
        framesToThink = kThinkEvery;
    }
    // Turns the swipe limit from pixels into offset units. With a limit of 0.5, a lane 2 units
    // away is approached by 0.5 this frame.
    const float most = kLargestSwipe / GlobalGameParameters::Instance().swipeLengthToOffsetByOneUnit;
    car.ChangeOffsetInput(std::clamp(chosen - car.targetOffset, -most, most));
}

float FairDriver::ChooseOffset() const {
    const float range = SightRange(car);
    // One pad takes at most 1.5 off a lane's cost while an overlapping danger adds at least 3, so
    // a single pad can't make up for a hit.
    return ChooseLane(car, range, Dangers(range), Pads(range), {.nearMiss = 1, .nearMissWeight = 1, .padWeight = 1.5f});
}

void FairDriver::TryNitro() {
    const double now = Clock().Now();
    if (now - lastNitro < kNitroEvery || car.isNitro || car.speedKmPerHour < kNitroSpeed) return;
    if (DataUserManager::Instance().data.nitro <= 0) return;
    // Compares whole directions, so a slope counts as well as a turn; 0.985 allows about 10
    // degrees.
    if (glm::dot(car.GetLookAtTargetPoint(kNitroClear).forward, car.curentSameple.forward) < kNitroStraight) return;
    for (const Sight& sight : Dangers(kNitroClear)) {
        // Twice the margin used for steering: another car blocks nitro within 1 + 2.5 = 3.5 metres
        // sideways.
        if (std::abs(sight.offset - car.targetOffset) < sight.half + 2 * kBotCarHalfWidth) return;
    }
    lastNitro = now;
    car.CallNitro();
}

std::vector<FairDriver::Sight> FairDriver::Dangers(float range) const {
    std::vector<Sight> seen;
    const float mine = RaceDistance(car);
    for (const CarController* other : field) {
        if (!other->GetNode().IsActiveInHierarchy()) continue;
        const float ahead = RaceDistance(*other) - mine;
        if (ahead > 0 && ahead < range) seen.push_back({ahead, other->currentOffset, kOtherCarHalf});
    }
    for (const HazardSight& danger : SeeDangers(car, range)) seen.push_back({danger.ahead, danger.offset, danger.half});
    return seen;
}

std::vector<FairDriver::Sight> FairDriver::Pads(float range) const {
    std::vector<Sight> seen;
    const RoadFrame road = RoadFrame::Of(car.curentSameple);
    for (const InCreaseSpeedRoadBox* pad : car.levelMapControl->inCreaseSpeedRoadBoxes) {
        if (!pad->IsRunning()) continue;
        const Vec3 local = road.PointToLocal(pad->GetNode().Position());
        // Measured in the car's current road frame, so z runs straight ahead and doesn't follow a
        // bend.
        if (local.z > 0 && local.z < range) seen.push_back({local.z, local.x, 1.2f});
    }
    return seen;
}

} // namespace ribbon::proving
