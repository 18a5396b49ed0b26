// The hazards that move across the road by themselves: balls down a chute, crossing traffic, travellers along a
// path, and rotating arms.
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/spline/SplineFollower.h"
#include "game/race/LevelMapControl.h"
#include "game/race/RaceTags.h"
#include "game/race/hazards/HazardPlace.h"
#include "game/race/hazards/HazardReturn.h"
#include "game/race/hazards/ObjMoveSplinefollow.h"
#include "game/race/hazards/ObstacleBallMoveRigid.h"
#include "game/race/hazards/ObstacleVeh.h"
#include "game/race/hazards/ObstacleVehMove.h"
#include "game/race/hazards/RotationTransform.h"
#include "game/race/hazards/TrafficLanes.h"
#include "game/race/track/RoadLayout.h"

namespace ribbon {
namespace {

constexpr float kChuteHeight = 9;     ///< metres above the road at which a ball is let go
constexpr float kChuteRun = 14;       ///< metres across that the chute comes down over
constexpr float kCatchBeyond = 9;     ///< metres past the far barrier at which a ball is caught
constexpr float kBallMass = 400;      ///< kg: a car does not knock it off its line
constexpr float kArmFloor = 1.15f;    ///< metres above the road of the underside of a rotor's arm
constexpr float kVehicleLift = 0.02f; ///< metres: wheels just clear of the road

Node& AddBallBody(const HazardPlace& place, const art::Model& model, const char* name, float radius) {
    Node& ball = place.loose.AddChild(name);
    ball.tag = RaceTag::Wall;
    ball.layer = RaceLayer::Obstacle;
    auto& body = ball.Add<RigidBody>(BodySettings{.mass = kBallMass, .isSwept = true, .friction = 0.9f});
    body.passesThrough = MaskOf(RaceLayer::Rail);
    ball.Add<Collider>(ColliderSettings{.shape = SphereShape{radius}});
    Node& look = art::AddModel(ball, model);
    look.SetLocalScale(Vec3(radius));
    // The dust it throws up as it rolls, from its middle so that its own turning does not swing it about.
    AddLiveEffect(ball, "DustTrail");
    return ball;
}

} // namespace

void AddBall(const HazardPlace& place) {
    place.Allow({"side", "two", "delay", "delay2", "radius", "chute"});
    const int side = place.Side("side", -1);
    const float radius = place.Number("radius", 1.2f, 0.4f, 2.5f);
    const float edge = place.width + kShoulder + 1;

    // The chute stands beside the road and comes down to it over the barrier, which the balls roll through.
    const Vec3 top{side * (edge + kChuteRun), kChuteHeight, 0};
    const Vec3 foot{side * edge, 0, 0};
    const Vec3 along = glm::normalize(top - foot);
    const Vec3 up = along.x > 0 ? Vec3(-along.y, along.x, 0) : Vec3(along.y, -along.x, 0);
    Node& chute = place.root.AddChild("Chute", (top + foot) * 0.5f - up * 0.3f, LookRotation(kForward, up));
    const float length = glm::distance(top, foot) + 2;
    chute.Add<Collider>(ColliderSettings{.shape = BoxShape{{length, 0.6f, 2 * radius + 1.4f}}});
    art::AddModel(chute, *place.Model("chute", "Hazards/chute")).SetLocalScale({length, 1, 2 * radius + 1.4f});

    Node& reset = place.root.AddChild("Reset", top - along * (radius + 0.5f) + up * (radius + 0.1f));
    const auto look = place.Model("model", "Hazards/ball");
    Node& one = AddBallBody(place, *look, ObstacleBallMoveRigid::kBallOne, radius);
    const bool two = place.Entry().Get("two", false);
    Node* second = two ? &AddBallBody(place, *look, ObstacleBallMoveRigid::kBallTwo, radius) : nullptr;

    // The catch zone, past the far barrier.
    place.root.Add<Collider>(ColliderSettings{
        .shape = BoxShape{{6, 12, 16}}, .center = {-side * (edge + kCatchBeyond), 2, 0}, .isTrigger = true});
    auto& balls = place.root.Add<ObstacleBallMoveRigid>(*one.Find<RigidBody>(),
                                                        second ? second->Find<RigidBody>() : nullptr, reset);
    balls.isTwoBall = two;
    const Vec2 first = place.Range("delay", {0.1f, 0.5f});
    const Vec2 later = place.Range("delay2", {2, 2.5f});
    balls.timeDelay = first.x;
    balls.timeDelay_2 = first.y;
    balls.timeDelayBall2 = later.x;
    balls.timeDelayBall2_2 = later.y;
    place.loose.Add<HazardReturn>().onSmashed = [&balls](Node& ball) { balls.SendBack(ball); };
    AddHazardLoop(chute, "Hazards/Rumble");
}

void AddTraffic(const HazardPlace& place) {
    place.Allow({"lanes", "gap", "vehicles"});
    const std::vector<float> lanes = LaneOffsets(place.Entry());
    const Vec2 gap = place.Range("gap", {2.5f, 4.5f});
    std::vector<std::shared_ptr<const art::Model>> looks;
    if (place.Entry().Has("vehicles")) {
        for (const Json& name : place.Entry()["vehicles"].Items()) looks.push_back(art::LoadModel(name));
    } else {
        looks = {art::LoadModel("City/trafficCar"), art::LoadModel("City/trafficVan")};
    }
    if (looks.empty()) place.Entry()["vehicles"].Fail("must name at least one model");

    auto& traffic = place.root.Add<ObstacleVeh>();
    traffic.timeSpawnFrom = gap.x;
    traffic.timeSpawnTo = gap.y;
    const float reach = place.width + kShoulder + kLaneReach;
    for (size_t lane = 0; lane < lanes.size(); ++lane) {
        // Lanes run both ways, one after the other; a model's front faces its -z, so -z points the way it goes.
        const float way = lane % 2 == 0 ? 1.f : -1.f;
        const Quat facing = LookRotation(Vec3(-way, 0, 0));
        traffic.startTrs.push_back(
            &place.root.AddChild("Lane start", {-way * reach, kVehicleLift, lanes[lane]}, facing));
        traffic.endTrs.push_back(&place.root.AddChild("Lane end", {way * reach, kVehicleLift, lanes[lane]}, facing));
    }
    for (const auto& look : looks) {
        traffic.listVeh.push_back([look](Node& parent) -> ObstacleVehMove& {
            Node& vehicle = parent.AddChild("Vehicle");
            vehicle.Add<RigidBody>(BodySettings{.mass = 1500, .isKinematic = true});
            Vec3 center;
            AddDeadly(vehicle, BoxOf(*look, center), center);
            Node& shown = art::AddModel(vehicle, *look);
            auto& move = vehicle.Add<ObstacleVehMove>();
            Node** wheels[] = {&move.wheelTrs_1, &move.wheelTrs_2, &move.wheelTrs_3, &move.wheelTrs_4};
            for (int i = 0; i < 4; ++i) *wheels[i] = shown.FindChild(fmt::format("wheel{}", i + 1));
            AddLiveEffect(vehicle, "ExhaustSmoke", {0.5f, 0.35f, look->bounds.max.z});
            AddHazardSound(vehicle, "Hazards/Horn").Play();
            return move;
        });
    }
}

void AddTraveller(const HazardPlace& place) {
    place.Allow({"path", "speed", "delay", "start", "appear", "whenStart", "size", "effect"});
    std::vector<SplinePoint> points;
    const auto path =
        place.Entry().Get<std::vector<Vec3>>("path", {{-place.width - 6, 1, -10}, {place.width + 6, 1, 10}});
    if (path.size() < 2) place.Entry()["path"].Fail("must have at least two points");
    for (const Vec3 local : path) points.push_back({TransformPoint(place.root.WorldMatrix(), local)});

    Node& mover = place.loose.AddChild("Traveller");
    auto& follower = mover.Add<SplineFollower>(Spline(points));
    follower.followSpeed = place.Number("speed", 10, 1, 60);
    const Vec3 size = place.Entry().Get("size", Vec3(2, 2.5f, 2));
    AddDeadly(mover, BoxShape{size}, {0, 0, 0}, true);
    art::AddModel(mover, *place.Model("model", "Hazards/orb"));
    AddLiveEffect(mover, place.Entry().Get<std::string>("effect", "Wisps"), {0, size.y / 2, 0});
    AddHazardLoop(mover, "Hazards/Wail");
    auto& traveller = place.root.Add<ObjMoveSplinefollow>(follower, mover);
    traveller.timeDelay = place.Number("delay", 1, 0, 60);
    traveller.timeDelayStart = place.Number("start", 0, 0, 60);
    traveller.timeAppear = place.Number("appear", 0.5f, 0.05f, 5);
    place.map.objMoveSplinefollows.push_back(&traveller);
    place.loose.Add<HazardReturn>().onSmashed = [&traveller](Node&) { traveller.ComeAgain(); };
    if (place.Entry().Get("whenStart", false)) place.map.listObjPlayWhenStart.push_back(&traveller);
}

void AddRotator(const HazardPlace& place) {
    place.Allow({"axis", "speed", "arm", "reach", "base"});
    const Vec3 axis = place.Entry().Get("axis", Vec3(0, 1, 0));
    if (glm::length(axis) < 0.01f) place.Entry()["axis"].Fail("must not be zero");
    if (place.Entry().Has("base")) art::AddModel(place.root, *place.Model("base", ""));
    Node& turning = place.root.AddChild("Rotor");
    auto& rotation = place.root.Add<RotationTransform>(&turning);
    rotation.axisRoation = axis;
    rotation.speed = place.Number("speed", 90, -720, 720);
    // The arm: a box in the turning frame, as long as its reach and centred half way out. It sweeps just over the
    // barriers, low enough to meet a car.
    const Vec3 arm = place.Entry().Get("arm", Vec3(8, 1.2f, 0.8f));
    AddDeadly(turning, BoxShape{arm}, {arm.x / 2, kArmFloor + arm.y / 2, 0});
    art::AddModel(turning, *place.Model("model", "Hazards/rotor"));
    // Sparks fly from the tip of the arm as it sweeps.
    AddLiveEffect(turning, "Sparks", {arm.x, kArmFloor + arm.y / 2, 0});
    const float reach = place.Number("reach", arm.x, 1, 30);
    place.root.Add<HazardReturn>();
    AddZone(place.root, {2 * reach + 2, 3, 2 * reach + 2}, {0, 1.5f, 0});
    AddHazardLoop(turning, "Hazards/Whirr");
}

} // namespace ribbon
