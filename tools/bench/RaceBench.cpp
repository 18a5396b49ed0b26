// The race without its views: the fixed step of six cars, driven by bots round the proving circuit, and on the first
// track of the campaign and the heaviest track of each world, with their props and hazards.

#include "bench/Bench.h"
#include "engine/Engine.h"
#include "engine/time/FrameClock.h"
#include "proving/Sweep.h"

namespace ribbon::bench {
namespace {

constexpr int kStepsPerTurn = 50;   ///< a second of racing
constexpr double kStepBudget = 0.1; ///< CPU milliseconds for the step of six cars
/// Seconds of racing measured: a whole race and the start of the next, the same steps on every run, so that two
/// profiles of a scene count the same work.
constexpr int kTurns = 60;
const Budget kSimulatedBudget{150, "s/CPU-s", Budget::Kind::AtLeast};

/// A second of racing: the whole of what is timed, and what a profile of the step should count.
[[gnu::noinline]] void RaceOneSecond(proving::ProvingRace& race) {
    for (int step = 0; step < kStepsPerTurn; ++step) race.Tick(FrameClock::kFixedStep);
}

/// Each turn is one second of racing, in frames of one fixed step each. A race that is over starts again on a new seed,
/// out of the timing.
void RaceSteps(benchmark::State& state, const proving::Sketch& sketch) {
    const Engine engine({.seed = 3});
    auto race = std::make_unique<proving::ProvingRace>(sketch, 3);
    for (int step = 0; step < 100; ++step) race->Tick(FrameClock::kFixedStep);

    const double began = CpuMilliseconds();
    int steps = 0;
    for ([[maybe_unused]] auto turn : state) {
        RaceOneSecond(*race);
        steps += kStepsPerTurn;
        if (race->IsOver()) {
            state.PauseTiming();
            race.reset();
            race = std::make_unique<proving::ProvingRace>(sketch, uint64_t(steps));
            state.ResumeTiming();
        }
    }
    const double spent = CpuMilliseconds() - began;
    Report("one fixed step", spent / steps * 1000, {kStepBudget * 1000, "CPU-us"});
    Report("simulated seconds per CPU-second", steps * FrameClock::kFixedStep / (spent / 1000), kSimulatedBudget);
}

/// A campaign track, read once the engine is running.
void RaceStepsOn(benchmark::State& state, const std::string& file) {
    const proving::Sketch sketch = [&] {
        const Engine engine({});
        return proving::FromFile(file);
    }();
    RaceSteps(state, sketch);
}

} // namespace

RIBBON_BENCH(RaceStepOfSixCars, kStepBudget* kStepsPerTurn, kTurns) {
    RaceSteps(state, proving::Circuit());
}

// The first track, and of each world the track whose step cost the most.
RIBBON_BENCH(RaceStepOfSixCarsCity1, kStepBudget* kStepsPerTurn, kTurns) {
    RaceStepsOn(state, "Tracks/City/1");
}
RIBBON_BENCH(RaceStepOfSixCarsCity2, kStepBudget* kStepsPerTurn, kTurns) {
    RaceStepsOn(state, "Tracks/City/2");
}
RIBBON_BENCH(RaceStepOfSixCarsEgypt5, kStepBudget* kStepsPerTurn, kTurns) {
    RaceStepsOn(state, "Tracks/Egypt/5");
}
RIBBON_BENCH(RaceStepOfSixCarsGreen6, kStepBudget* kStepsPerTurn, kTurns) {
    RaceStepsOn(state, "Tracks/Green/6");
}
RIBBON_BENCH(RaceStepOfSixCarsHalloween2, kStepBudget* kStepsPerTurn, kTurns) {
    RaceStepsOn(state, "Tracks/Halloween/2");
}
RIBBON_BENCH(RaceStepOfSixCarsNeon3, kStepBudget* kStepsPerTurn, kTurns) {
    RaceStepsOn(state, "Tracks/Neon/3");
}
RIBBON_BENCH(RaceStepOfSixCarsSnow6, kStepBudget* kStepsPerTurn, kTurns) {
    RaceStepsOn(state, "Tracks/Snow/6");
}

} // namespace ribbon::bench
