// Races every stage of the campaign, in the slowest car as it comes and in the fastest with every upgrade and
// transform, against the stage's rivals over many seeds, and waits after the player's finish for the rivals to finish
// too. It prints for each stage how many cars finished, where cars were wrecked, and which left the world through the
// road: what must hold before a track is done. With --kart it races the kart tracks instead, each against the rivals of
// its kart stage, with the skills of the item boxes used by every car.

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <map>

#include "engine/data/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/core/App.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataModeGameController.h"
#include "game/data/DataUserManager.h"
#include "game/data/MapType.h"
#include "game/race/rivals/AIEnemyManager.h"
#include "proving/Campaign.h"
#include "proving/RivalRace.h"

using namespace ribbon;

namespace {

constexpr float kPlace = 30; ///< metres of road that count as one place for deaths
/// Seconds the player's car waits after its finish for the rivals: the slowest rival on the longest track needs
/// about a minute more.
constexpr double kWait = 120;
constexpr double kLongest = 400; ///< seconds, after which a race is given up

/// One of the two cars that every stage is raced with.
struct Entry {
    std::string name;
    int car = 0;
    bool full = false; ///< every upgrade, special line and transform
};

/// The car of the lowest base top speed, and the one of the highest with everything bought.
std::array<Entry, 2> Extremes() {
    const CarDataBaseManager& cars = CarDataBaseManager::Instance();
    int slowest = 0, fastest = 0;
    for (int id = 0; id < cars.Count(); ++id) {
        if (cars.Get(id).metricDefault[StatLine::Speed] < cars.Get(slowest).metricDefault[StatLine::Speed]) {
            slowest = id;
        }
        if (cars.Get(id).TopStat(StatLine::Speed) > cars.Get(fastest).TopStat(StatLine::Speed)) fastest = id;
    }
    return {Entry{fmt::format("slowest, car {} as it comes", slowest), slowest, false},
            Entry{fmt::format("fastest, car {} with everything", fastest), fastest, true}};
}

void Equip(const Entry& entry, int nitro) {
    CarDataBaseManager& cars = CarDataBaseManager::Instance();
    cars.data.indexSelectCar = entry.car;
    CarBaseChil& state = cars.data.data[entry.car];
    const CarDataObject& car = cars.Get(entry.car);
    state.valueLevelUpgrade.fill(entry.full ? car.levelUpgrade : 0);
    state.valuelevelSpecial.fill(entry.full ? car.levelUpgradeSpecial : 0);
    state.level = entry.full ? kTopTransformLevel : 0;
    DataUserManager::Instance().data.nitro = nitro;
}

/// What became of one car's races on one stage.
struct Sums {
    int races = 0, wins = 0, playerFinished = 0, finished = 0, cars = 0, repeated = 0, skills = 0;
    float fastest = 0;                                   ///< km/h
    std::map<std::pair<int, int>, int> deathsByPlace;    ///< by lap and place, in steps of `kPlace`
    std::map<std::pair<int, int>, int> playerDeaths;     ///< the same, of the player's car alone
    std::map<std::pair<int, int>, int> underRoadByPlace; ///< the same

    void Add(const proving::RivalRaceReport& report) {
        ++races;
        wins += report.place == 0;
        playerFinished += report.place >= 0;
        finished += report.finished;
        cars += report.cars;
        repeated += report.repeatedDeaths + report.playerRepeatedDeaths;
        skills += report.playerSkills;
        fastest = std::max(fastest, report.fastest);
        for (const proving::RivalDeath& death : report.deaths) {
            ++deathsByPlace[Place(death)];
            if (death.car == 0) ++playerDeaths[Place(death)];
        }
        for (const proving::RivalDeath& under : report.underRoad) ++underRoadByPlace[Place(under)];
    }

    static std::pair<int, int> Place(const proving::RivalDeath& death) {
        return {death.lap, int(death.distance / kPlace) * int(kPlace)};
    }

    static std::string List(const std::map<std::pair<int, int>, int>& places) {
        if (places.empty()) return "none";
        std::string text;
        for (const auto& [place, count] : places) {
            text += fmt::format("{}{}x at {} m{}", text.empty() ? "" : ", ", count, place.second,
                                place.first > 1 ? fmt::format(" (lap {})", place.first) : "");
        }
        return text;
    }

    bool Holds() const { return playerFinished == races && finished == cars && underRoadByPlace.empty() && !repeated; }
};

} // namespace

int main(int argc, char** argv) {
    CLI::App cli{
        "Races every campaign stage in the slowest and the fastest car for every seed, and prints per stage "
        "what finished, where cars were wrecked and which left the world."};
    int seeds = 10;
    std::vector<int> stages;
    std::vector<int> maps;
    int nitro = 3;
    bool kart = false;
    cli.add_option("--seeds", seeds, "races of each car on each stage, from seed 1")->check(CLI::PositiveNumber);
    cli.add_option("--stage", stages, "only these stages, numbered 1-36 through the campaign");
    cli.add_option("--map", maps, "only the stages of these maps, from 0");
    cli.add_option("--nitro", nitro, "nitro in the wallet at every start");
    cli.add_flag("--kart", kart, "the kart tracks instead, numbered from 1 as --stage, with their skills");
    CLI11_PARSE(cli, argc, argv);
    setenv("SPDLOG_LEVEL", "warn", 0);

    std::vector<proving::CampaignStage> all;
    {
        App app({});
        all = proving::CampaignStages();
        if (kart) {
            // The kart tracks as the stages of a map of their own, raced in their order from kart stage 1.
            all.clear();
            const std::vector<std::string> tracks =
                Content().Read("Data/Environment/SuperKart/0").As<ListMapInEnvironment>().levelMapControls;
            for (int index = 0; index < std::ssize(tracks); ++index)
                all.push_back({.map = 0, .index = index, .number = index + 1, .track = tracks[index]});
        }
    }
    int failures = 0;
    for (const proving::CampaignStage& stage : all) {
        if (!maps.empty() && std::ranges::find(maps, stage.map) == maps.end()) continue;
        if (!stages.empty() && std::ranges::find(stages, stage.number) == stages.end()) continue;
        proving::RivalRaceSetup setup{
            .track = stage.track,
            .tiers = kart ? AIEnemyManager::TiersOfKartStage(stage.number) : AIEnemyManager::TiersOfStage(stage.number),
            .boss = stage.boss,
            .bossMap = stage.map,
            .afterPlayer = kWait,
            .kart = kart};
        bool holds = true;
        std::string lines;
        for (int which = 0; which < 2; ++which) {
            Sums sums;
            std::string name;
            for (int seed = 1; seed <= seeds; ++seed) {
                App app({.seed = uint64_t(seed)});
                proving::LoadGameData(app);
                const Entry entry = Extremes()[which];
                name = entry.name;
                Equip(entry, nitro);
                sums.Add(proving::RunRivalRace(setup, kLongest));
            }
            holds = holds && sums.Holds();
            lines += fmt::format(
                "    {}: player finished {}/{}, won {}, top {:.0f} km/h; {}/{} cars finished; deaths: {} (of the "
                "player: {}); "
                "left the world: {}; {} repeated{}\n",
                name, sums.playerFinished, sums.races, sums.wins, sums.fastest, sums.finished, sums.cars,
                Sums::List(sums.deathsByPlace), Sums::List(sums.playerDeaths), Sums::List(sums.underRoadByPlace),
                sums.repeated, kart ? fmt::format("; {} skills fired by the player", sums.skills) : "");
        }
        fmt::print("{} {:2} {}{}: {}\n{}", kart ? "kart stage" : "stage", stage.number, stage.track,
                   stage.boss ? " (boss)" : "", holds ? "holds" : "FAILS", lines);
        std::fflush(stdout);
        failures += !holds;
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
