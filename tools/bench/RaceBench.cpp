// The race without its views: the fixed step of six cars, driven by bots round the proving circuit.

#include "bench/Bench.h"
#include "engine/Engine.h"
#include "engine/time/FrameClock.h"
#include "proving/Sweep.h"

namespace ribbon::bench {
namespace {

constexpr int kStepsPerTurn = 50;   ///< a second of racing
constexpr double kStepBudget = 0.1; ///< CPU milliseconds for the step of six cars
const Budget kSimulatedBudget{150, "s/CPU-s", Budget::Kind::AtLeast};

} // namespace

// Each turn is one second of racing, in frames of one fixed step each.
RIBBON_BENCH(RaceStepOfSixCars, kStepBudget* kStepsPerTurn) {
    const Engine engine({.seed = 3});
    auto race = std::make_unique<proving::ProvingRace>(proving::Circuit(), 3);
    for (int step = 0; step < 100; ++step) race->Tick(FrameClock::kFixedStep);

    const double began = CpuMilliseconds();
    int steps = 0;
    for ([[maybe_unused]] auto turn : state) {
        for (int step = 0; step < kStepsPerTurn; ++step) race->Tick(FrameClock::kFixedStep);
        steps += kStepsPerTurn;
        if (race->IsOver()) {
            state.PauseTiming();
            race = std::make_unique<proving::ProvingRace>(proving::Circuit(), uint64_t(steps));
            state.ResumeTiming();
        }
    }
    const double spent = CpuMilliseconds() - began;
    Report("one fixed step", spent / steps * 1000, {kStepBudget * 1000, "CPU-us"});
    Report("simulated seconds per CPU-second", steps * FrameClock::kFixedStep / (spent / 1000), kSimulatedBudget);
}

} // namespace ribbon::bench
