/*
 * Stages one race in the running engine between the player's car and five rivals, or a single
 * boss, and reports places, wrecks and falls through the road. RunRivalRace builds the track, the
 * cars and their managers under one root node, wires each car's race callbacks, fills the grid and
 * then ticks the engine frame by frame. After each tick HeldSkills may fire a skill for the
 * player, and Watch compares every car with its state a frame before. The callbacks refer to
 * locals of the function, so the cars must be destroyed before it returns.
 */
#include "proving/RivalRace.h"

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameClock.h"
#include "game/cars/PoolObjectManager.h"
#include "game/core/AudioManager.h"
#include "game/data/DataModeGameController.h"
#include "game/race/LevelMapControl.h"
#include "game/race/LevelPieceData.h"
#include "game/race/car/CarController.h"
#include "game/race/car/RaceCar.h"
#include "game/race/props/ActivateProp.h"
#include "game/race/rivals/AIDifficultManager.h"
#include "game/race/rivals/AIEnemyManager.h"
#include "game/race/rivals/EnemyControl.h"
#include "game/race/rivals/RivalCar.h"
#include "game/race/rivals/UINameTags.h"
#include "game/race/skills/RocketController.h"
#include "game/race/track/TrackBuilder.h"
#include "proving/FairDriver.h"
#include "proving/Sweep.h"

namespace ribbon::proving {
namespace {

constexpr int kRivals = 5;
constexpr int kPlayerPlace = 3;
constexpr double kFrame = 1.0 / 60;
constexpr float kSamePlace = 30;    ///< metres
constexpr double kSkillAfter = 1.5; ///< seconds from a skill's coming to its firing, as a player would

/// The kart HUD's two slots, as a player fires them: each skill a moment after it came.
struct HeldSkills {
    // Oldest first and at most two, with times of the game clock.
    std::vector<std::pair<SkillType, double>> held; ///< the skill and when it came

    // A skill that comes while two are held is dropped, not queued.
    void Take(SkillType skill) {
        if (held.size() < 2) held.emplace_back(skill, Clock().Now());
    }
    // Fires at most one skill a call, the oldest, and returns how many it fired so that the caller
    // can add them up. Of skills that came at 10.0 s and 10.2 s, the first goes at the first call
    // from 11.5 s on and the second from 11.7 s on. While the car is dead or has finished, they
    // stay held.
    int FireDue(CarController& car) {
        if (held.empty() || Clock().Now() - held.front().second < kSkillAfter || car.isDie || car.isWin) return 0;
        switch (held.front().first) {
            case SkillType::nitro: car.CallNitroSuperKart(); break;
            case SkillType::shield: car.ShowShieldSuperKart(); break;
            case SkillType::rocket: car.RocketFire(); break;
            case SkillType::freeze: car.Freeze(); break;
        }
        held.erase(held.begin());
        return 1;
    }
};

/// The kart mode for as long as it lives, and the normal mode again after.
struct KartMode {
    explicit KartMode(bool on) : on(on) {
        if (on) DataModeGameController::Instance().SetModeGame(ModeGame::SuperKart);
    }
    // Sets the normal mode outright, whatever mode was on before the race.
    ~KartMode() {
        if (on) DataModeGameController::Instance().SetModeGame(ModeGame::Normal);
    }
    bool on;
};

struct Field {
    CarController* player = nullptr;
    std::vector<CarController*> rivals;
    std::vector<EnemyControl*> drivers;
};

// What was seen of a car a frame before, so that a wreck is reported once, as it begins, and not
// in each frame that it lasts.
struct Watched {
    bool dead = false;
    bool under = false; ///< found under the road in this life
};

// `cars` and `watched` run in parallel with the player's car at index 0, and that index is what
// the report gives as the car.
void Watch(const std::vector<CarController*>& cars, std::vector<Watched>& watched, RivalRaceReport& report) {
    report.fastest = std::max(report.fastest, cars[0]->speedKmPerHour);
    for (int i = 0; i < std::ssize(cars); ++i) {
        const CarController& car = *cars[i];
        bool& dead = watched[i].dead;
        bool& under = watched[i].under;
        if (!under && !car.isDie && car.levelPieceData && IsUnderRoad(car, car.levelPieceData->roadWith)) {
            under = true;
            report.underRoad.push_back({i, car.distanceFromStart, car.CurLap});
        }
        // The car is back from a wreck, so in this new life it may be reported under the road
        // again.
        if (!car.isDie && dead) under = false;
        if (car.isDie && !dead) {
            const RivalDeath death{i, car.distanceFromStart, car.CurLap};
            // Counted before this death joins the list, so it does not count itself. Wrecks of one
            // car on one lap at 100, 110 and 120 m make the third a repeated one; at 100, 125 and
            // 150 m none is, as the last lies 50 m from the first.
            const auto near = std::ranges::count_if(report.deaths, [&](const RivalDeath& earlier) {
                return earlier.car == i && earlier.lap == death.lap &&
                       std::abs(earlier.distance - death.distance) < kSamePlace;
            });
            if (near >= 2) ++(i == 0 ? report.playerRepeatedDeaths : report.repeatedDeaths);
            report.deaths.push_back(death);
        }
        dead = car.isDie;
    }
}

} // namespace

RivalRaceReport RunRivalRace(const RivalRaceSetup& setup, double longest) {
    RivalRaceReport report;
    Scene& scene = Scenes().Kept();
    Node& root = scene.Root().AddChild("RivalRace");
    LevelMapControl& map = setup.sketch ? Build(root, *setup.sketch) : BuildTrack(root, setup.track);
    map.isMapBoss = setup.boss;
    map.Init();
    // The sparks of a knock between the player's car and a rival come from the pool, and the finish sounds.
    if (!PoolObjectManager::Find()) root.AddChild("Pool").Add<PoolObjectManager>();
    if (!AudioManager::Find()) root.AddChild("Sound").Add<AudioManager>();
    auto& manager = root.AddChild("Rivals").Add<AIEnemyManager>();
    auto& handlings = root.AddChild("Handlings").Add<AIDifficultManager>();
    const Camera& camera = root.AddChild("Camera").Add<Camera>(Camera::Target::Viewport);
    // Stands ahead of the cars, so the mode is on while they are set up, and it is put back only
    // as the function returns, after `root` is destroyed.
    const KartMode kart(setup.kart);
    if (setup.kart && !RocketController::Find()) root.AddChild("Rockets").Add<RocketController>();
    UINameTags& tags = scene.AddScreen<UINameTags>();
    Engine::Current().Tick(kFrame);

    int places = 0;
    // Places go out in the order in which the cars ask, 0 to the first and 1 to the next, from the
    // one counter that they all share by reference.
    const auto connect = [&](CarController& car) {
        car.race.isGameplay = [] { return true; };
        car.race.activateProp = ActivateProp;
        car.race.getPosEndGame = [&places] { return places++; };
        car.race.nameTag = ShowNameTag;
        car.SetLevelMap(map);
    };
    Field field;
    field.player = &AddRaceCar(root, "Player", true);
    connect(*field.player);
    for (int i = 0; i < kRivals; ++i) {
        CarController& car = AddRaceCar(root, "Enemy" + std::to_string(i), false);
        connect(car);
        field.rivals.push_back(&car);
        field.drivers.push_back(&EquipRival(car, *field.player, tags, camera));
    }

    // As the race manager sets a race up: the grid, the player's car, and then each rival with its tuning.
    const std::vector<Node*>& slots = map.startPos;
    // `at` throws when the track has too few start positions: a normal race needs six, a boss race
    // two.
    field.player->SetPosition(*slots.at(setup.boss ? 0 : kPlayerPlace));
    field.player->Init(nullptr, 0, false);
    manager.dataDifficult = setup.tiers;
    // In a normal race the rivals step over the player's slot 3 and take 0, 1, 2, 4 and 5. In a
    // boss race the player has slot 0 and the first rival slot 1, while the others are hidden
    // without being placed or initialised.
    for (int i = 0, slot = 0; i < kRivals; ++i, ++slot) {
        CarController& car = *field.rivals[i];
        EnemyControl& driver = *field.drivers[i];
        if (setup.boss && i > 0) {
            car.HideEnemy();
            continue;
        }
        if (!setup.boss && slot == kPlayerPlace) ++slot;
        car.SetPosition(*slots.at(setup.boss ? 1 : slot));
        driver.dataAIvsObstacles = setup.boss ? &manager.GetDifficultBoss(setup.bossMap, 0) : &manager.GetDifficult();
        // Numbered from 1, since the player's car was given 0; this agrees with the order of
        // `cars` below.
        car.Init(&handlings.Draw(setup.boss), i + 1, setup.boss);
        driver.Init(true, setup.boss);
    }
    std::vector<const CarController*> others(field.rivals.begin(), field.rivals.end());
    field.player->GetNode().Add<FairDriver>(*field.player, others).useNitro = setup.playerNitro;
    HeldSkills skills;
    if (setup.kart) field.player->race.receiveSkill = [&skills](SkillType skill) { skills.Take(skill); };

    Engine::Current().Tick(kFrame);
    for (EnemyControl* driver : field.drivers) driver->SetStart();
    field.player->CallStart();
    for (CarController* car : field.rivals) car->CallStart();

    std::vector<CarController*> cars{field.player};
    cars.insert(cars.end(), field.rivals.begin(), field.rivals.end());
    std::vector<Watched> watched(cars.size());
    const double start = Clock().Now();
    double playerDone = -1;
    while (Clock().Now() - start < longest) {
        Engine::Current().Tick(kFrame);
        report.playerSkills += skills.FireDue(*field.player);
        Watch(cars, watched, report);
        // Taken once, at the first frame that finds the player's car finished; without one, the
        // place stays -1 and the seconds 0.
        if (field.player->isWin && playerDone < 0) {
            playerDone = Clock().Now();
            report.seconds = playerDone - start;
            report.place = field.player->pos;
        }
        // A car that is inactive in the hierarchy counts as done, or it would hold the race open
        // although it can never finish.
        const bool allDone = std::ranges::all_of(
            cars, [](const CarController* car) { return car->isWin || !car->GetNode().IsActiveInHierarchy(); });
        // If the player finishes at 90 s and `afterPlayer` is 3, the race runs until just past 93
        // s, unless all are done sooner.
        if (allDone || (playerDone >= 0 && Clock().Now() - playerDone > setup.afterPlayer)) break;
    }
    report.cars = static_cast<int>(
        std::ranges::count_if(cars, [](const CarController* car) { return car->GetNode().IsActiveInHierarchy(); }));
    report.finished = static_cast<int>(std::ranges::count_if(cars, &CarController::isWin));
    // The name tags were added to the scene and not under `root`, so they need a call of their
    // own.
    tags.Destroy();
    root.Destroy();
    Engine::Current().Tick(kFrame);
    return report;
}

} // namespace ribbon::proving
