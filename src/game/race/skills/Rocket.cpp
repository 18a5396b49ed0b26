#include "game/race/skills/Rocket.h"

#include "art/model/Model.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/spline/SplineFollower.h"
#include "game/race/LevelMapControl.h"
#include "game/race/RaceTags.h"
#include "game/race/car/CarController.h"
#include "game/race/skills/RocketDetect.h"

namespace ribbon {
namespace {

constexpr float kHomingShare = 0.5f;    ///< of its speed, once it has left the road
constexpr float kHeightOverRoad = 0.8f; ///< metres, at that of a car's body
constexpr float kReach = 6;             ///< metres within which it sees a car
/// Metres ahead of the rocket where what it sees begins, so that it flies off before it makes for anyone: a car
/// beside the one that fired it is no target at the launch.
constexpr float kSightAhead = 3;

} // namespace

Rocket::Rocket(Node& node, Collider& collision, SplineFollower& splineFollower, Node& objRocket)
    : Component(node), collision(collision), splineFollower(splineFollower), objRocket(objRocket) {}

void Rocket::Init(bool isPlayer, std::string name, const LevelMapControl& track, RoadProjectData projection,
                  Vec3 startPosition, float offSet) {
    _name = std::move(name);
    _isPlayer = isPlayer;
    _levelMapControl = track;
    _projectData = projection;
    _offset = offSet;
    _objTarget = {};
    _isFollowTarget = false;
    _tweenTimeOut.Stop();
    SetSpline(projection.splineSample.percent);
    GetNode().SetPosition(startPosition);
    GetNode().SkipInterpolation();
    objRocket.SetActive(true);
}

void Rocket::Move() {
    collision.SetEnabled(false);
    SetSpeed(minSpeed);
    speedUp.Stop();
    speedUp = Animate(Between(minSpeed, maxSpeed, timeChangeSpeed, [this](float speed) { SetSpeed(speed); }));
    splineFollower.SetEnabled(true);
    splineFollower.follow = true;
    _isMove = true;
    SetActive(true);
    _tweenTimeOut = AfterUnscaled(timeOut, [this] { Stop(); });
}

void Rocket::Stop() {
    _isFollowTarget = _isMove = false;
    _tweenTimeOut.Stop();
    SetActive(false);
}

void Rocket::SetActive(bool isActive) {
    GetNode().SetActive(isActive);
}

void Rocket::OnDetect(CarController& car) {
    if (car.GetNode().name == _name || car.isDie || car.isWin || car.isRespawing || _objTarget) return;
    collision.SetEnabled(true);
    _objTarget = car.GetNode();
    splineFollower.SetEnabled(false);
    _isFollowTarget = true;
}

void Rocket::FixedUpdate() {
    // A race left or restarted in mid-flight has replaced the track: the rocket is put away with it.
    if (!_levelMapControl) return Stop();
    if (_isFollowTarget && _objTarget) {
        const Vec3 from = GetNode().Position();
        // For the middle of the car's body, which stands above its place on the road.
        const Vec3 to = _objTarget->Position() + _objTarget->Up() * kHeightOverRoad;
        const float step = _curSpeed * kHomingShare * Clock().Delta();
        const Vec3 toward = to - from;
        const float away = glm::length(toward);
        GetNode().SetPose(away <= step ? to : from + toward * (step / away), LookRotation(toward));
    }
    // A rocket that has left the road no longer follows its pieces.
    if (!_isMove || _isFollowTarget) return;
    if (_projectData.levelPieceData->roadSpline.Project(GetNode().Position()).percent == 1) SetNextSpline();
}

void Rocket::OnCollisionEnter(const Collision& hit) {
    if (hit.other.Tag() != RaceTag::Player) return;
    CarController* car = hit.other.GetNode().FindAbove<CarController>();
    if (!car || car->GetNode().name == _name) return;
    car->OnReceivedRocket();
    PlayEffect("RocketExplosion", GetNode().GetScene().Root(), GetNode().Position());
    _isFollowTarget = _isMove = false;
    SetActive(false);
}

void Rocket::SetSpline(double clipFrom) {
    const LevelPieceData& piece = *_projectData.levelPieceData;
    splineFollower.SetSpline(piece.roadSpline);
    splineFollower.offset = {_offset * piece.roadSpline.Evaluate(clipFrom).size, kHeightOverRoad};
    splineFollower.Restart(clipFrom);
}

void Rocket::SetNextSpline() {
    const LevelPieceData* next = _levelMapControl->GetLevelPiece(_projectData.index);
    if (!next) return Stop();
    _projectData.levelPieceData = next;
    ++_projectData.index;
    SetSpline(0);
}

void Rocket::SetSpeed(float speed) {
    _curSpeed = speed;
    splineFollower.followSpeed = speed;
}

Rocket& AddRocket(Node& parent) {
    Node& node = parent.AddChild("Rocket");
    node.tag = RaceTag::Wall;
    node.layer = RaceLayer::Obstacle;
    auto& capsule =
        node.Add<Collider>(ColliderSettings{.shape = CapsuleShape{0.3f, 1.6f}, .rotation = AngleAxis(90, kRight)});
    auto& follower = node.Add<SplineFollower>();
    Node& body = node.AddChild("Body");
    art::AddModel(body, *art::LoadModel("Props/kartRocket"));
    AddEffect(body, "RocketTrail").playsOnEnable = true;
    auto& rocket = node.Add<Rocket>(capsule, follower, body);
    Node& detector = node.AddChild("Detect");
    detector.Add<Collider>(
        ColliderSettings{.shape = SphereShape{kReach}, .center = {0, 0, kReach + kSightAhead}, .isTrigger = true});
    detector.Add<RocketDetect>(rocket);
    node.SetActive(false);
    return rocket;
}

} // namespace ribbon
