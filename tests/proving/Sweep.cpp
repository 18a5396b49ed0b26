/*
 * Races six bot-driven cars on a sketched track and gathers their wrecks, falls through the road
 * and finish times into one report. ProvingRace sets the race up in its constructor; each Tick
 * then runs one engine frame, looks at every car and refreshes the totals that IsOver reads.
 * RunRace drives that loop to its end, and Describe turns the result into text. `cars`, `logs` and
 * `watches` share one index, which is also the car's number in the report.
 */
#include "proving/Sweep.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameClock.h"
#include "game/race/LevelMapControl.h"
#include "game/race/car/CarController.h"
#include "game/race/car/GlobalGameParameters.h"
#include "game/race/car/RaceCar.h"
#include "game/race/props/ActivateProp.h"
#include "proving/RaceBot.h"

namespace ribbon::proving {
namespace {

constexpr int kCars = 6;
constexpr double kFrame = 1.0 / 60;
constexpr float kSamePlace = 30; ///< metres
constexpr float kBelowRoad = 1;  ///< metres

// The first test that holds names the cause, so a car that is both stuck and off the road is
// "stuck". It reads the car's present state, and so has to be called in the frame that finds the
// wreck.
std::string CauseOf(const CarController& car) {
    const GlobalGameParameters& tuning = GlobalGameParameters::Instance();
    if (car.timeStuck > tuning.carStuckStateDetectionTime) return "stuck";
    if (car.timeUpSideDown > tuning.carUpsideDownStateDetectionTime) return "overturned";
    if (!car.isAboveRoad) return "fell";
    return "crashed";
}

} // namespace

bool IsUnderRoad(const CarController& car, float halfWidth) {
    // Projected afresh: a rival's call to be moved forward that is refused leaves its own projection at the place it
    // asked for until the next step.
    if (!car.levelMapControl) return false;
    const Vec3 position = car.GetNode().Position();
    const RoadProjectData projection = car.levelMapControl->Project(position);
    const SplineSample& road = projection.splineSample;
    // With no road piece, or at the very ends of the road, there is no stretch to be under, so the
    // answer is no.
    if (!projection.levelPieceData || road.percent <= 0 || road.percent >= 1) return false;
    const Vec3 local = RoadFrame::Of(road).PointToLocal(position);
    // With a half width of 6 m, a car 1.5 m down and 7 m to the side counts as under the road, but
    // one 8 m to the side does not.
    return local.y < -kBelowRoad && std::abs(local.x) < halfWidth + 2;
}

// The callbacks set here keep `this`, so the race must stay at its address while its cars live.
ProvingRace::ProvingRace(const Sketch& sketch, uint64_t seed, SpeedRange speeds)
    : report{.track = sketch.name, .seed = seed, .cars = kCars},
      root(Scenes().Kept().Root().AddChild("Proving")),
      halfWidth(sketch.halfWidth),
      watches(kCars) {
    LevelMapControl& map = Build(root, sketch);
    map.Init();
    Random random(seed);
    for (int i = 0; i < kCars; ++i) {
        CarController& car = AddRaceCar(root, fmt::format("Car {}", i), false);
        car.race.isGameplay = [] { return true; };
        car.race.activateProp = ActivateProp;
        // The place is the number of finish times recorded so far.
        car.race.getPosEndGame = [this] { return int(report.finishTimes.size()); };
        car.race.addDataFinishGame = [this](int, int, float seconds) { report.finishTimes.push_back(seconds); };
        car.SetLevelMap(map);
        car.SetPosition(*map.startPos[i]);
        car.Init(nullptr, i, false);
        // Each car in its own sixth of the range, so that every race has both ends of it.
        car.maxSpeedKm = speeds.slowest + (speeds.fastest - speeds.slowest) * (float(i) + float(random.Unit())) / kCars;
        report.topSpeeds.push_back(car.maxSpeedKm);
        car.GetNode().Add<RaceBot>(car, random.Next());
        logs.push_back(&car.GetNode().Add<StepLog>(car));
        cars.push_back(&car);
    }
    Engine::Current().Tick(kFrame);
    for (CarController* car : cars) car->CallStart();
    start = Clock().Now();
}

// The last frame runs while the members still exist, as they are destroyed only after this body.
ProvingRace::~ProvingRace() {
    root.Destroy();
    Engine::Current().Tick(kFrame);
}

void ProvingRace::Tick(double seconds) {
    Engine::Current().Tick(seconds);
    for (int i = 0; i < kCars; ++i) Look(i);
    report.seconds = Clock().Now() - start;
    report.finished = int(std::ranges::count_if(cars, &CarController::isWin));
}

// Reads a total that only Tick refreshes, so it is false until a frame has been run.
bool ProvingRace::IsOver() const {
    return report.finished == kCars;
}

void ProvingRace::Look(int i) {
    const CarController& car = *cars[i];
    Watch& watch = watches[i];
    report.fastest = std::max(report.fastest, car.speedKmPerHour);
    if (!watch.under && !car.isDie && IsUnderRoad(car, halfWidth)) {
        watch.under = true;
        report.underRoad.push_back({i, car.distanceFromStart, car.CurLap, "under the road", logs[i]->Recent()});
    }
    // Only the change from alive to dead counts, which is why `watch.dead` is updated last.
    if (car.isDie && !watch.dead) {
        const Death death{i, car.distanceFromStart, car.CurLap, CauseOf(car), logs[i]->Recent()};
        // This death is not yet in the list, so it takes two earlier ones nearby to make it a
        // repeated one.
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

RunReport RunRace(const Sketch& sketch, uint64_t seed, double longest, SpeedRange speeds) {
    ProvingRace race(sketch, seed, speeds);
    while (!race.IsOver() && race.Report().seconds < longest) race.Tick(kFrame);
    // Returned as a copy, made before the race and its track are taken down.
    return race.Report();
}

std::string Describe(const RunReport& report, bool steps) {
    std::string deaths;
    std::string lastSteps;
    // A car that fell through the road and then died appears in both lists, and so twice in the
    // brackets; the number of deaths counts the first list alone.
    for (const auto* list : {&report.deaths, &report.underRoad}) {
        for (const Death& death : *list) {
            const std::string what =
                fmt::format(" [car {} lap {} at {:.0f} m: {}]", death.car, death.lap, death.distance, death.cause);
            deaths += what;
            if (steps) {
                lastSteps += fmt::format("  {}, of a top speed of {:.0f} km/h, after:\n{}", what,
                                         report.topSpeeds[death.car], Describe(death.steps));
            }
        }
    }
    const std::string line = fmt::format(
        "{} seed {}: {}/{} finished in {:.1f} s, fastest {:.0f} km/h, {} deaths{}, {} under the road, "
        "{} repeated",
        report.track, report.seed, report.finished, report.cars, report.seconds, report.fastest, report.deaths.size(),
        deaths, int(report.underRoad.size()), report.repeatedDeaths);
    return lastSteps.empty() ? line : line + "\n" + lastSteps;
}

} // namespace ribbon::proving
