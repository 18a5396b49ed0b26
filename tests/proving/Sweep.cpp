#include "proving/Sweep.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameClock.h"
#include "game/race/LevelMapControl.h"
#include "game/race/car/CarController.h"
#include "game/race/car/GlobalGameParameters.h"
#include "game/race/car/RaceCar.h"
#include "proving/RaceBot.h"

namespace ribbon::proving {
namespace {

constexpr int kCars = 6;
constexpr double kFrame = 1.0 / 60;
constexpr float kSamePlace = 30; ///< metres
constexpr float kBelowRoad = 1;  ///< metres

struct Watch {
    bool dead = false;
    bool under = false; ///< found under the road in this life
};

std::string CauseOf(const CarController& car) {
    const GlobalGameParameters& tuning = GlobalGameParameters::Instance();
    if (car.timeStuck > tuning.carStuckStateDetectionTime) return "stuck";
    if (car.timeUpSideDown > tuning.carUpsideDownStateDetectionTime) return "overturned";
    if (!car.isAboveRoad) return "fell";
    return "crashed";
}

/// Whether the car lies below the surface of a road that is there, as it would after falling through it.
bool IsUnderRoad(const CarController& car, float halfWidth) {
    const SplineSample& road = car.curentSameple;
    if (!car.levelPieceData || road.percent <= 0 || road.percent >= 1) return false;
    const Vec3 local = RoadFrame::Of(road).PointToLocal(car.GetNode().Position());
    return local.y < -kBelowRoad && std::abs(local.x) < halfWidth + 2;
}

} // namespace

RunReport RunRace(const Sketch& sketch, uint64_t seed, double longest) {
    RunReport report{.track = sketch.name, .seed = seed, .cars = kCars};
    Node& root = Scenes().Kept().Root().AddChild("Proving");
    LevelMapControl& map = Build(root, sketch);
    map.Init();

    Random random(seed);
    int places = 0;
    std::vector<CarController*> cars;
    for (int i = 0; i < kCars; ++i) {
        CarController& car = AddRaceCar(root, fmt::format("Car {}", i), false);
        car.race.isGameplay = [] { return true; };
        car.race.getPosEndGame = [&places] { return places++; };
        car.SetLevelMap(map);
        car.SetPosition(*map.startPos[i]);
        car.Init(nullptr, i, false);
        car.maxSpeedKm = random.Range(150.f, 360.f);
        report.topSpeeds.push_back(car.maxSpeedKm);
        car.GetNode().Add<RaceBot>(car, random.Next());
        cars.push_back(&car);
    }
    Engine::Current().Tick(kFrame);
    for (CarController* car : cars) car->CallStart();

    std::vector<Watch> watches(kCars);
    const double start = Clock().Now();
    while (Clock().Now() - start < longest) {
        Engine::Current().Tick(kFrame);
        bool allDone = true;
        for (int i = 0; i < kCars; ++i) {
            const CarController& car = *cars[i];
            Watch& watch = watches[i];
            allDone = allDone && car.isWin;
            report.fastest = std::max(report.fastest, car.speedKmPerHour);
            if (!watch.under && !car.isDie && IsUnderRoad(car, sketch.halfWidth)) {
                watch.under = true;
                ++report.fellThrough;
            }
            if (car.isDie && !watch.dead) {
                const Death death{i, car.distanceFromStart, car.CurLap, CauseOf(car)};
                const auto near = std::ranges::count_if(report.deaths, [&](const Death& earlier) {
                    return earlier.car == i && earlier.lap == death.lap &&
                           std::abs(earlier.distance - death.distance) < kSamePlace;
                });
                if (near >= 2) ++report.repeatedDeaths;
                report.deaths.push_back(death);
            }
            if (!car.isDie && watch.dead) watch.under = false;
            watch.dead = car.isDie;
        }
        if (allDone) break;
    }
    report.seconds = Clock().Now() - start;
    report.finished = int(std::ranges::count_if(cars, &CarController::isWin));
    root.Destroy();
    Engine::Current().Tick(kFrame);
    return report;
}

std::string Describe(const RunReport& report) {
    std::string deaths;
    for (const Death& death : report.deaths) {
        deaths += fmt::format(" [car {} lap {} at {:.0f} m: {}]", death.car, death.lap, death.distance, death.cause);
    }
    return fmt::format(
        "{} seed {}: {}/{} finished in {:.1f} s, fastest {:.0f} km/h, {} deaths{}, {} under the road, "
        "{} repeated",
        report.track, report.seed, report.finished, report.cars, report.seconds, report.fastest, report.deaths.size(),
        deaths, report.fellThrough, report.repeatedDeaths);
}

} // namespace ribbon::proving
