// Races bots over the proving tracks, many seeds each, and sums up what became of them: how many finished, how often
// and how the cars were wrecked, whether any fell through the road or was wrecked again and again at one place.

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <ctime>
#include <map>

#include "engine/Engine.h"
#include "proving/Sweep.h"

using namespace ribbon;

// Each track is raced once per seed, its reports are added up, and one line of sums is printed for
// it. The exit code covers all tracks raced, so a script can use the sweep as a test.
int main(int argc, char** argv) {
    CLI::App cli{"Races six bots on each proving track for every seed, and prints what became of them."};
    int seeds = 20;
    std::string only;
    std::vector<std::string> files;
    bool quiet = false;
    proving::SpeedRange speeds;
    bool steps = false;
    cli.add_option("--seeds", seeds, "seeds for each track, from 1")->check(CLI::PositiveNumber);
    cli.add_option("--track", only, "only the track of this name");
    cli.add_option("--file", files, "race these track files, such as Tracks/City/1, instead of the proving tracks");
    cli.add_flag("--quiet", quiet, "only the sums of each track");
    cli.add_flag("--steps", steps, "under each wreck, the car's last steps: its height over the road, wheels, speed");
    cli.add_option("--slowest", speeds.slowest, "km/h: the lowest top speed of the six cars");
    cli.add_option("--fastest", speeds.fastest, "km/h: the highest");
    CLI11_PARSE(cli, argc, argv);
    setenv("SPDLOG_LEVEL", "warn", 0);

    int failures = 0;
    std::vector<proving::Sketch> sketches = proving::All();
    if (!files.empty()) {
        // Exists for reading the files only, and is gone before the first race makes an engine of
        // its own.
        const Engine engine({});
        sketches.clear();
        for (const std::string& file : files) sketches.push_back(proving::FromFile(file));
    }
    for (const proving::Sketch& sketch : sketches) {
        // Applies to tracks read with `--file` as well, by the name of their sketch.
        if (!only.empty() && sketch.name != only) continue;
        int runs = 0, finished = 0, cars = 0, underRoad = 0, repeated = 0;
        std::map<std::string, int> causes;
        double simulated = 0;
        const std::clock_t began = std::clock();
        for (int seed = 1; seed <= seeds; ++seed) {
            // Engine and race both get the seed, and each run has a new engine, so one seed can be
            // raced again without those before it.
            const Engine engine({.seed = uint64_t(seed)});
            const proving::RunReport report = proving::RunRace(sketch, uint64_t(seed), 240, speeds);
            ++runs;
            cars += report.cars;
            finished += report.finished;
            underRoad += int(report.underRoad.size());
            repeated += report.repeatedDeaths;
            simulated += report.seconds;
            // A cause seen for the first time starts at 0. The map keeps causes in alphabetical
            // order, so the lines of two sweeps are easy to compare.
            for (const proving::Death& death : report.deaths) ++causes[death.cause];
            if (!quiet) fmt::print("{}\n", proving::Describe(report, steps));
        }
        const double cpu = double(std::clock() - began) / CLOCKS_PER_SEC;
        std::string wrecks;
        // Every entry brings its own leading space, as " none" does below, which is why the format
        // has none after "wrecks:".
        for (const auto& [cause, count] : causes) wrecks += fmt::format(" {} {}", count, cause);
        fmt::print(
            "{:<9} {} runs: {}/{} cars finished, wrecks:{}, {} under the road, {} repeated; "
            "{:.0f} s raced in {:.1f} CPU-s\n",
            sketch.name, runs, finished, cars, wrecks.empty() ? " none" : wrecks, underRoad, repeated, simulated, cpu);
        // Wrecks alone do not fail a track; an unfinished car, one under the road or a repeated
        // wreck does. The sums span all seeds, so with 6 cars and 20 seeds, 119 finished out of
        // 120 is a failure.
        if (finished < cars || underRoad > 0 || repeated > 0) ++failures;
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
