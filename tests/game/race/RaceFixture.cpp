/*
 * Stands in for the race manager: it builds a proving track, puts cars on its grid and answers the
 * callbacks through which they report to a race. Barriers, placements and readings all use metres
 * along the road, which RoadAt turns into a pose. For the player's car it also starts the whole
 * game in a temporary folder, whose analytics log Events reads back.
 */
#include "game/race/RaceFixture.h"

#include <fmt/format.h>

#include <sstream>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Canvas.h"
#include "game/race/RaceTags.h"
#include "game/race/car/RaceCar.h"
#include "game/race/props/ActivateProp.h"

namespace ribbon {

// root is declared before map and so is ready when Build needs it; keep that order in the class.
RaceTrack::RaceTrack(const proving::Sketch& sketch)
    : root(Scenes().Kept().Root().AddChild("Race")), map(proving::Build(root, sketch)) {
    map.Init();
}

// The callbacks capture this, so a track must stay where it was built while its cars live. The
// car's number is the count before it is added: the first is Car 0 with index 0.
CarController& RaceTrack::AddCar(int place, float topSpeed, bool isPlayer) {
    CarController& car = AddRaceCar(root, "Car " + std::to_string(cars.size()), isPlayer);
    car.race.isGameplay = [] { return true; };
    car.race.activateProp = ActivateProp;
    // Cars already in the table are ahead, so the first to finish gets 0 and the next 1.
    car.race.getPosEndGame = [this] { return int(finishers.size()); };
    car.race.addDataFinishGame = [this](int pos, int indexInfo, float seconds) {
        finishers.push_back({pos, indexInfo, seconds});
    };
    car.race.startShake = [this](Vec3, float) { ++shakes; };
    car.SetLevelMap(map);
    car.SetPosition(*map.startPos[place]);
    car.Init(nullptr, int(cars.size()), false);
    // Set after Init, so that the given speed is the one that stands.
    if (!isPlayer) car.maxSpeedKm = topSpeed;
    cars.push_back(&car);
    return car;
}

void RaceTrack::Start() {
    for (CarController* car : cars) car->CallStart();
}

void RaceTrack::Go() {
    Start();
    for (CarController* car : cars) car->isAccelerating = true;
}

SplineSample RaceTrack::RoadAt(float distance) const {
    for (int i = 0; i < std::ssize(map.levelPieceDatas); ++i) {
        const float start = map.GetCurrentLenght(i, 0);
        const Spline& road = map.levelPieceDatas[i].roadSpline;
        // The first piece that reaches the distance takes it, and the last takes whatever lies
        // beyond. With pieces starting at 0 and 100 m, 130 m falls on the second, 30 m along it.
        if (distance <= start + road.Length() || i + 1 == std::ssize(map.levelPieceDatas)) {
            return road.Evaluate(road.Travel(0, distance - start));
        }
    }
    // Reached only when the map has no pieces.
    return {};
}

Node& RaceTrack::AddBarrier(float distance, const char* tag, bool isTrigger, float width, float depth) {
    const SplineSample at = RoadAt(distance);
    Node& node = root.AddChild(tag, at.position, LookRotation(at.forward, at.up));
    node.tag = tag;
    node.layer = RaceLayer::Obstacle;
    // Half the height up and half the depth forward, so the box stands on the road and its near
    // face is at the distance asked for: at 200 m with a depth of 1 it fills 200 to 201 m.
    node.Add<Collider>(
        ColliderSettings{.shape = BoxShape{{width, 3, depth}}, .center = {0, 1.5f, depth / 2}, .isTrigger = isTrigger});
    return node;
}

void RaceTrack::Place(CarController& car, float distance, float kmPerHour, float across) const {
    const SplineSample at = RoadAt(distance);
    car.rigid.Teleport(at.TransformPoint({across, 0, 0}), LookRotation(at.forward, at.up));
    // From km/h to metres a second: 180 becomes 50.
    car.rigid.SetVelocity(at.forward * (kmPerHour / 3.6f));
    // Both speeds are set alike, so the car sees no sudden change from the step before.
    car.speedKmPerHour = car.lastSpeedKmPerHour = kmPerHour;
}

float RaceTrack::DistanceOf(const CarController& car) const {
    return map.GetCurrentLenght(car.GetNode().Position());
}

void PlayerCarTest::SetUp() {
    // Ads never fill, so that no ad holds the game; the gate still logs each request that it lets through.
    folder.Write("services.json", R"({"mediation": {"noFill": true}, "network": {"noFill": true}})");
    // The services file is written before the app starts on this folder.
    EngineSettings settings = Settings();
    settings.dataFolder = folder.Path();
    app.emplace(settings);
    ASSERT_TRUE(RunUntil([] { return Scenes().Find(SceneName::Game) && !Ui().Find("SPLManager"); }));
    // The game's own race stands at the world's origin too: it is put away, so that it shares no road with these cars.
    Scenes().Find(SceneName::Game)->Root().FindChild("World")->SetActive(false);
}

// The track goes first, as it refers to nodes in the app's scenes.
void PlayerCarTest::TearDown() {
    track.reset();
    app.reset();
}

std::vector<std::string> PlayerCarTest::Events(std::string_view name) const {
    std::vector<std::string> found;
    std::istringstream lines(folder.Read("analytics.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        // The closing quote belongs to the match, so a longer name that merely begins alike is not
        // found.
        if (line.find(fmt::format(R"("event":"{}")", name)) != std::string::npos) found.push_back(line);
    }
    return found;
}

} // namespace ribbon
