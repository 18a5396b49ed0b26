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

namespace ribbon::proving {
namespace {

constexpr int kThinkEvery = 3;           ///< frames
constexpr float kLargestSwipe = 45;      ///< reference pixels a frame, about as fast as a thumb moves
constexpr float kCarHalfWidth = 1.25f;   ///< metres, with room to spare
constexpr float kKerb = 1;               ///< metres kept from the road's edge
constexpr float kLaneStep = 0.25f;       ///< metres between the lanes weighed
constexpr float kNitroEvery = 6;         ///< seconds at least between two nitros
constexpr float kNitroSpeed = 80;        ///< km/h
constexpr float kNitroStraight = 0.985f; ///< the cosine of the bend allowed on the stretch ahead
constexpr float kNitroClear = 70;        ///< metres ahead that must be clear
constexpr float kOtherCarHalf = 1;       ///< metres

/// How far ahead a player looks: about two seconds of road, and never less than 20 metres.
float SightRange(const CarController& car) {
    return 20 + car.speedKmPerHour / 3.6f * 1.8f;
}

} // namespace

FairDriver::FairDriver(Node& node, CarController& car, std::vector<const CarController*> field)
    : Component(node), car(car), field(std::move(field)) {}

void FairDriver::Update() {
    car.isAccelerating = true;
    if (car.isRespawing || car.isDie || car.isWin || !car.levelPieceData) return;
    if (useNitro) TryNitro();
    if (--framesToThink <= 0) {
        chosen = ChooseOffset();
        framesToThink = kThinkEvery;
    }
    const float most = kLargestSwipe / GlobalGameParameters::Instance().swipeLengthToOffsetByOneUnit;
    car.ChangeOffsetInput(std::clamp(chosen - car.targetOffset, -most, most));
}

float FairDriver::ChooseOffset() const {
    const float width = car.levelPieceData->roadWith - kKerb;
    const float range = SightRange(car);
    const std::vector<Sight> dangers = Dangers(range);
    const std::vector<Sight> boosts = Pads(range);
    float best = car.targetOffset;
    float bestCost = std::numeric_limits<float>::max();
    for (float lane = -width; lane <= width; lane += kLaneStep) {
        // A little for every metre of swerve and of straying from the middle, so that it holds a calm line.
        float cost = 0.03f * std::abs(lane - car.targetOffset) + 0.01f * std::abs(lane);
        for (const Sight& danger : dangers) {
            const float near = 1 - std::clamp(danger.ahead / range, 0.f, 1.f);
            const float gap = std::abs(lane - danger.offset) - (danger.half + kCarHalfWidth);
            if (gap < 0) {
                cost += 3 + 10 * near;
            } else if (gap < 1) {
                cost += (1 - gap) * near;
            }
        }
        for (const Sight& pad : boosts) {
            if (std::abs(lane - pad.offset) < pad.half) cost -= 1.5f * (1 - std::clamp(pad.ahead / range, 0.f, 1.f));
        }
        if (cost < bestCost) {
            bestCost = cost;
            best = lane;
        }
    }
    return best;
}

void FairDriver::TryNitro() {
    const double now = Clock().Now();
    if (now - lastNitro < kNitroEvery || car.isNitro || car.speedKmPerHour < kNitroSpeed) return;
    if (DataUserManager::Instance().data.nitro <= 0) return;
    if (glm::dot(car.GetLookAtTargetPoint(kNitroClear).forward, car.curentSameple.forward) < kNitroStraight) return;
    for (const Sight& sight : Dangers(kNitroClear)) {
        if (std::abs(sight.offset - car.targetOffset) < sight.half + 2 * kCarHalfWidth) return;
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
        if (local.z > 0 && local.z < range) seen.push_back({local.z, local.x, 1.2f});
    }
    return seen;
}

} // namespace ribbon::proving
