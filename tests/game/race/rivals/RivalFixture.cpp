/*
 * Builds the small race that the rival tests share: a camera and name tags in the kept scene, a
 * track with the player's car, and rivals wired to all of these. SetUp must come first, then
 * Track, then AddRival, because each uses what the one before it made. Start sets the drivers
 * going before the track itself.
 */
#include "game/race/rivals/RivalFixture.h"

#include "engine/data/Resources.h"
#include "engine/graphics/Camera.h"
#include "game/race/car/CarMovementParameters.h"
#include "game/race/rivals/RivalCar.h"
#include "game/race/rivals/UINameTags.h"

namespace ribbon {
namespace {

/// The player's place on a grid that is not a boss's.
constexpr int kPlayerPlace = 3;

} // namespace

void RivalTest::SetUp() {
    Load();
    Scene& scene = Scenes().Kept();
    camera = &scene.Root().AddChild("Camera").Add<Camera>();
    tags = &scene.AddScreen<UINameTags>();
    tags->SetActive(true);
}

void RivalTest::TearDown() {
    tags->Destroy();
    track.reset();
}

RaceTrack& RivalTest::Track(const proving::Sketch& sketch) {
    // Emplacing replaces any earlier track, so `player` is set anew here and older car pointers
    // must not be used.
    RaceTrack& race = track.emplace(sketch);
    player = &race.AddCar(kPlayerPlace, 0, true);
    return race;
}

EnemyControl& RivalTest::AddRival(int place, const DataAIvsObstacles& tuning, bool isBoss) {
    CarController& car = track->AddCar(place, 0);
    EnemyControl& driver = EquipRival(car, *player, *tags, *camera);
    car.race.nameTag = ShowNameTag;
    // The driver keeps a plain pointer, so the tuning is held on the heap, where it stays put as
    // `tunings` grows and a test can still alter it through the list. It is set before the Init
    // calls below, so that they find it in place.
    driver.dataAIvsObstacles = tunings.emplace_back(std::make_unique<DataAIvsObstacles>(tuning)).get();
    car.Init(nullptr, static_cast<int>(track->cars.size()) - 1, isBoss);
    driver.Init(true, isBoss);
    return driver;
}

void RivalTest::Start() {
    for (EnemyControl* driver : track->root.FindAll<EnemyControl>()) driver->SetStart();
    track->Start();
}

DataAIvsObstacles RivalTest::Tuning() {
    DataAIvsObstacles tuning{
        .timeToAddSpeed = 5,
        .timeToMaxSpeed = 10,
        .valueAddMaxSpeed = 0,
        .enableAddSpeed = true,
        .distanceAddSpeed = {-60, -10},
        .speedAddValue = 20,
        .distanceToSlowAndLowAvoid = 80,
        .distanceToTeleportToBehindPlayer = -250,
        .isSlowWhenNitro = true,
        .isSlowDownNearFinish = true,
        .distanceNoAddSpeed = 200,
        .distanceNearFinish = 200,
        .speedDownNearFinish = 15,
        .carBoundsCheck = {.center = {0, 0.85f, 12}, .extents = {1.2f, 0.45f, 13}},
        .offsetAvoidObstacle = {3, 3},
        .timeDelayCheckObstacle = 0.6f,
        .timeAvoidObs = 0.5f,
        .isSpeedDownAvoidObstacle = false,
        .speedDownRange = {10, 25},
        .movementParametersPath = "Race/CarMovement/Standard",
    };
    // The path alone loads nothing here; the pointer is filled in by hand, and copies of the
    // tuning share the same handling.
    tuning.movementParameters = &Content().Load<CarMovementParameters>(tuning.movementParametersPath);
    return tuning;
}

void RivalTest::Freeze() {
    for (CarController* car : track->cars) car->SetFreeze(true);
}

// Sets only what the race records of the car's progress and leaves its node where it stands, so a
// test can choose a gap without driving it. The lap matters because gaps are counted over laps.
void RivalTest::SetDistance(CarController& car, float distance, int lap) const {
    car.distanceFromStart = car.distanceFromStartRealty = distance;
    car.CurLap = lap;
    car.isAboveRoad = true;
}

} // namespace ribbon
