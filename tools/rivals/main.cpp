// Races the player's car, driven as a fair player would, against the rivals of a campaign stage, over many seeds, and
// sums up how it placed: the measure by which the rivals' tiers are tuned.

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <ctime>

#include "engine/scene/SceneManager.h"
#include "game/core/App.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/DataModeGameController.h"
#include "game/data/DataUserManager.h"
#include "game/race/rivals/AIEnemyManager.h"
#include "proving/Campaign.h"
#include "proving/RivalRace.h"

using namespace ribbon;

// Every race starts from a new `App` with its own seed and the same car, upgrades and nitro, so
// the races differ by seed alone. The sums over all of them are printed in one line at the end.
int main(int argc, char** argv) {
    CLI::App cli{"Races a fair player against a stage's rivals for every seed, and prints how often it won."};
    std::string track = "Tracks/City/1";
    int stage = 1;
    std::vector<int> tiers;
    int boss = -1;
    int seeds = 20;
    int car = 0;
    int upgrades = 0;
    int nitro = 0;
    bool quiet = false;
    std::string proving;
    cli.add_option("--track", track, "the track file");
    cli.add_option("--proving", proving, "a proving track instead, by its name");
    cli.add_option("--stage", stage, "the campaign stage whose tiers the rivals are dealt, from 1");
    cli.add_option("--tiers", tiers, "the five tiers instead")->expected(5);
    cli.add_option("--boss", boss, "a boss race against the boss of this map id instead");
    cli.add_option("--seeds", seeds, "races, from seed 1")->check(CLI::PositiveNumber);
    cli.add_option("--car", car, "the player's car");
    cli.add_option("--upgrades", upgrades, "speed upgrade levels of the player's car, special ones after the tenth");
    cli.add_option("--nitro", nitro, "nitro in the wallet at every start");
    cli.add_flag("--quiet", quiet, "only the sums");
    CLI11_PARSE(cli, argc, argv);
    // The 0 keeps a level that the environment already sets.
    setenv("SPDLOG_LEVEL", "warn", 0);

    // A `boss` of -1 means an ordinary race. `bossMap` is then 0, and `boss` alone tells this
    // apart from the boss of map 0.
    proving::RivalRaceSetup setup{.track = track, .boss = boss >= 0, .bossMap = std::max(boss, 0)};
    for (const proving::Sketch& sketch : proving::All()) {
        if (sketch.name == proving) setup.sketch = sketch;
    }
    if (!proving.empty() && !setup.sketch) throw CLI::ValidationError("--proving", "no proving track " + proving);
    // `setup.track` was copied before this and keeps the track file; the new name is for the line
    // of sums.
    if (setup.sketch) track = setup.sketch->name;
    // Tiers given by hand win over those of the stage.
    setup.tiers = tiers.empty() ? AIEnemyManager::TiersOfStage(stage) : tiers;

    int wins = 0, podiums = 0, finished = 0, racing = 0, playerDeaths = 0, rivalDeaths = 0, repeated = 0, under = 0;
    float fastest = 0;
    double raced = 0;
    const std::clock_t began = std::clock();
    for (int seed = 1; seed <= seeds; ++seed) {
        // Lives for one turn of the loop, so nitro spent or cars wrecked in one race do not carry
        // over in it to the next.
        App app({.seed = uint64_t(seed)});
        proving::LoadGameData(app);
        CarDataBaseManager& cars = CarDataBaseManager::Instance();
        cars.data.indexSelectCar = car;
        CarBaseChil& state = cars.data.data[car];
        // Ordinary levels are filled first, and the rest become special ones, ten at most. For a
        // car with 10 ordinary levels, 7 upgrades give 7 and 0, 13 give 10 and 3, and 25 give 10
        // and 10.
        state.valueLevelUpgrade[StatLine::Speed] = std::min(upgrades, cars.Get(car).levelUpgrade);
        state.valuelevelSpecial[StatLine::Speed] = std::clamp(upgrades - cars.Get(car).levelUpgrade, 0, 10);
        DataUserManager::Instance().data.nitro = nitro;

        const proving::RivalRaceReport report = proving::RunRivalRace(setup);
        // `place` counts from 0: 0 is a win, and 0 to 2 are a podium. A negative place counts as
        // neither. The line for each seed adds 1, so a win reads as place 1.
        wins += report.place == 0;
        podiums += report.place >= 0 && report.place < 3;
        finished += report.finished;
        racing += report.cars;
        repeated += report.repeatedDeaths + report.playerRepeatedDeaths;
        raced += report.seconds;
        under += int(report.underRoad.size());
        fastest = std::max(fastest, report.fastest);
        // Car 0 is the player's; every other number is a rival's.
        for (const proving::RivalDeath& death : report.deaths) ++(death.car == 0 ? playerDeaths : rivalDeaths);
        if (!quiet) {
            std::string deaths;
            for (const proving::RivalDeath& death : report.deaths) {
                deaths += fmt::format(" [car {} lap {} at {:.0f} m]", death.car, death.lap, death.distance);
            }
            fmt::print("seed {:3}: place {}, {:.1f} s, {}/{} finished, {} deaths{}\n", seed, report.place + 1,
                       report.seconds, report.finished, report.cars, report.deaths.size(), deaths);
        }
    }
    // Processor time of the whole process, loading included, as the clock was read before the
    // first `App`. It is not the length of the races, which `raced` adds up.
    const double cpu = double(std::clock() - began) / CLOCKS_PER_SEC;
    // The check on `--seeds` keeps the divisor at 1 or more. The factor 100.0 makes the shares
    // fractional before they are divided: 7 wins in 20 races are 35 %, where whole numbers would
    // give 7 / 20 = 0. Finished cars are set against all cars of all races.
    fmt::print(
        "{} {}, car {} +{}, nitro {}: won {}/{} ({:.0f} %), podium {:.0f} %, {:.1f} s a race, {}/{} cars "
        "finished; "
        "deaths {} player, {} rivals, {} repeated; {} under the road; top {:.0f} km/h; {:.1f} CPU-s\n",
        track,
        boss >= 0 ? fmt::format("the boss of map {}", boss)
                  : fmt::format("stage {}, tiers {}", stage, fmt::join(setup.tiers, ",")),
        car, upgrades, nitro, wins, seeds, 100.0 * wins / seeds, 100.0 * podiums / seeds, raced / seeds, finished,
        racing, playerDeaths, rivalDeaths, repeated, under, fastest, cpu);
    // However the player placed, the run succeeds: it is a measurement and sets no pass mark.
    return EXIT_SUCCESS;
}
