#include "playtest/DriveBot.h"

#include "playtest/Inspection.h"
#include "playtest/RaceLog.h"
#include "playtest/Session.h"
// After the tool's own headers, which need Qt's keywords, and before the game's, which they would break.
#include "playtest/NoQtKeywords.h"

#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "game/race/LevelMapControl.h"
#include "game/race/RaceTags.h"
#include "game/race/car/CarController.h"
#include "game/race/car/GlobalGameParameters.h"
#include "game/race/car/RoadFrame.h"
#include "game/race/hazards/HazardSight.h"
#include "game/raceflow/GameManager.h"
#include "proving/LaneChoice.h"

namespace ribbon::playtest {
namespace {

constexpr float kReferenceWidth = 1080;  ///< pixels, in which the steering counts
constexpr float kFingerHeight = 0.55f;   ///< of the screen, where the finger rests: clear of every button
constexpr float kEdgeClearance = 40;     ///< reference pixels inside the edges where a resting finger steers
constexpr float kLargestSwipe = 45;      ///< reference pixels a frame, about as fast as a thumb moves
constexpr float kLeastSwipe = 1;         ///< reference pixels a frame, which the game feels as a move
constexpr float kSettled = 0.12f;        ///< metres from the chosen offset that need no swipe
constexpr int kThinkEvery = 3;           ///< frames
constexpr float kNitroEvery = 6;         ///< seconds at least between two nitros
constexpr float kSkillEvery = 1.5f;      ///< seconds at least between two kart skills
constexpr float kNitroSpeed = 80;        ///< km/h
constexpr float kNitroStraight = 0.985f; ///< the cosine of the bend allowed on the stretch ahead
constexpr float kNitroClear = 70;        ///< metres ahead that must be clear

bool IsWithin(const Node& node, const Node& root) {
    for (const Node* at = &node; at; at = at->Parent()) {
        if (at == &root) return true;
    }
    return false;
}

} // namespace

void DriveBot::Play() {
    if (TapIfReady("LocalAd/btnClose") || TapIfReady("UIMainGameplay/btnStart")) return;
    const GameManager* race = GameManager::Find();
    if (!race || !race->IsGameplay() || race->Player().isWin) {
        session.Release();
        fingerX.reset();
        session.Step();
        return;
    }
    const CarController& car = race->Player();
    if (TryNitro(car) || TrySkill(car)) return;
    Steer(car);
}

bool DriveBot::TapIfReady(const char* path) {
    Widget* widget = Ui().Find(path);
    if (!widget || !IsShown(*widget) || !IsTappable(*widget)) return false;
    const std::optional<QPointF> point = Reach(*widget);
    if (!point) return false;
    fingerX.reset();
    session.Tap(*point);
    return true;
}

std::pair<float, float> DriveBot::RestingRange() const {
    const FloatRange& edges = GlobalGameParameters::Instance().constantLateralOffsetScreenXPositionRange;
    const float scale = static_cast<float>(session.Window().Size().width()) / kReferenceWidth;
    return {(edges.min + kEdgeClearance) * scale, (edges.max - kEdgeClearance) * scale};
}

void DriveBot::Hold(float x) {
    fingerX = x;
    session.Press({x, session.Window().Size().height() * kFingerHeight});
}

void DriveBot::Steer(const CarController& car) {
    const auto [low, high] = RestingRange();
    // A touch that something over the race took, such as a popup on its way out, never reached the car.
    if (fingerX && !car.isAccelerating && !car.isDie) fingerX.reset();
    if (!fingerX) {
        session.Release();
        Hold((low + high) / 2);
        session.Step();
        return;
    }
    if (--framesToThink <= 0) {
        chosen = ChooseOffset(car);
        framesToThink = kThinkEvery;
    }
    const float delta = chosen - car.targetOffset;
    if (std::abs(delta) < kSettled || car.isDie) {
        session.Step();
        return;
    }
    float swipe = std::clamp(delta * GlobalGameParameters::Instance().swipeLengthToOffsetByOneUnit, -kLargestSwipe,
                             kLargestSwipe);
    if (std::abs(swipe) < kLeastSwipe) swipe = std::copysign(kLeastSwipe, swipe);
    const float x = *fingerX + swipe * static_cast<float>(session.Window().Size().width()) / kReferenceWidth;
    if (x < low || x > high) {
        // Out of room: lift the thumb and put it down in the middle again, as a player does.
        session.Release();
        session.Step();
        Hold((low + high) / 2);
        session.Step();
        return;
    }
    fingerX = x;
    session.Move({x, session.Window().Size().height() * kFingerHeight});
    session.Step();
}

bool DriveBot::TryNitro(const CarController& car) {
    if (session.Time() - lastNitro < kNitroEvery || car.isNitro || car.isDie || car.isRespawing) return false;
    if (car.speedKmPerHour < kNitroSpeed || !car.levelPieceData) return false;
    const Widget* count = Ui().Find("UIMainGameplay/objBtnNitro/txtNitro");
    if (!count || !IsShown(*count) || !count->Get<std::string>("text").starts_with("x")) return false;
    Widget* button = Ui().Find("UIMainGameplay/objBtnNitro/btnNitro");
    if (!button || !IsTappable(*button)) return false;
    if (glm::dot(car.GetLookAtTargetPoint(kNitroClear).forward, car.curentSameple.forward) < kNitroStraight)
        return false;
    for (const Sight& sight : Look(car, false)) {
        if (sight.ahead > 0 && std::abs(sight.offset - car.targetOffset) < sight.half + 2 * proving::kBotCarHalfWidth)
            return false;
    }
    lastNitro = session.Time();
    return TapIfReady("UIMainGameplay/objBtnNitro/btnNitro");
}

bool DriveBot::TrySkill(const CarController& car) {
    if (session.Time() - lastSkill < kSkillEvery || car.isDie || car.isRespawing) return false;
    for (const std::string slot : {"UISuperKart/Skill_1", "UISuperKart/Skill_2"}) {
        const Widget* held = Ui().Find(slot);
        if (!held || !IsShown(*held) || !held->Get<bool>("full")) continue;
        lastSkill = session.Time();
        return TapIfReady((slot + "/btnSkill").c_str());
    }
    // What comes into a slot waits a moment before it is fired.
    lastSkill = std::max(lastSkill, session.Time() - kSkillEvery / 2);
    return false;
}

float DriveBot::ChooseOffset(const CarController& car) {
    if (!car.levelPieceData) return car.targetOffset;
    return proving::ChooseLane(car, proving::SightRange(car), Look(car, false), Look(car, true),
                               {.nearMiss = 1.5f, .nearMissWeight = 0.4f, .padWeight = 0.6f});
}

void DriveBot::FindThings(const LevelMapControl& map) {
    if (lookedAt == &map) return;
    lookedAt = &map;
    obstacles.clear();
    pads.clear();
    for (const Collider* collider : map.GetNode().FindAll<Collider>()) {
        const Node& node = collider->GetNode();
        // What hazards shoot, drop and send across the road comes and goes: it is looked for afresh each time.
        const bool ofHazard = std::ranges::any_of(map.hazards, [&](const Node* root) { return IsWithin(node, *root); });
        if (node.layer == RaceLayer::Obstacle && !ofHazard) obstacles.push_back(collider);
        // A player goes for the pads and the lucky coin alike.
        if (node.tag == RaceTag::SpeedPad || node.tag == RaceTag::CoinMachine) pads.push_back(collider);
    }
}

std::vector<DriveBot::Sight> DriveBot::Look(const CarController& car, bool forPads) {
    std::vector<Sight> seen;
    const LevelMapControl* map = car.levelMapControl;
    if (!map) return seen;
    FindThings(*map);
    const float range = proving::SightRange(car);
    if (!forPads) {
        for (const CarController* rival : ShownCars()) {
            if (rival == &car || rival->isDie || rival->CurLap != car.CurLap) continue;
            const float ahead = rival->distanceFromStart - car.distanceFromStart;
            if (ahead > -5 && ahead < range)
                seen.push_back({ahead, rival->currentOffset, proving::kBotCarHalfWidth - 0.3f});
        }
    }
    const Vec3 here = car.GetNode().Position();
    std::vector<const Collider*> seeing = forPads ? pads : obstacles;
    if (!forPads) {
        for (const Node* root : map->hazards) {
            for (const Collider* collider : root->FindAll<Collider>())
                if (collider->GetNode().layer == RaceLayer::Obstacle) seeing.push_back(collider);
        }
    }
    for (const Collider* collider : seeing) {
        if (!collider->IsRunning()) continue;
        const Vec3 centre = collider->Center();
        if (glm::distance(centre, here) > range + 30) continue;
        const RoadProjectData place = map->Project(centre);
        const float ahead = map->GetCurrentLenght(place.index, place.splineSample.percent) - car.distanceFromStart;
        if (ahead < -3 || ahead > range) continue;
        const HazardSight sight =
            HazardSight::At(*collider, RoadFrame::Of(place.splineSample), ahead, car.speedKmPerHour / 3.6f);
        seen.push_back({ahead, sight.offset, sight.half});
    }
    return seen;
}

} // namespace ribbon::playtest
