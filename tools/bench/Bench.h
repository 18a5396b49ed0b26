#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

/// Defines a benchmark, and the CPU milliseconds that one turn of its loop may take; 0 for one that only reports
/// figures of its own. A third argument fixes the number of turns. Each benchmark runs in a process of its own.
///
///     RIBBON_BENCH(PrepareRace, 100) {
///         for (auto _ : state) ...
///     }
#define RIBBON_BENCH(Name, ...)                                                                                   \
    static void Bench##Name(benchmark::State& state);                                                             \
    [[maybe_unused]] static const bool kBench##Name = ::ribbon::bench::Register(#Name, Bench##Name, __VA_ARGS__); \
    static void Bench##Name(benchmark::State& state)

namespace ribbon::bench {

inline constexpr double kFrameBudget = 27;    ///< CPU milliseconds for a frame of the game with its views
inline constexpr double kOpeningBudget = 100; ///< and for the frame in which a screen opens

struct Budget {
    enum class Kind { AtMost, AtLeast };

    double limit = 0;
    std::string unit = "CPU-ms";
    Kind kind = Kind::AtMost;
};

bool Register(const char* name, void (*run)(benchmark::State&), double budgetMs, int turns = 0);
/// Prints another figure beside its budget when the benchmark ends. Of several with one name the last stands.
void Report(const std::string& name, double figure, const Budget& budget);

/// Of the whole process, every thread included.
double CpuMilliseconds();
/// The most that the process has held in memory at once since it began, or since the last `ForgetPeakMemory`.
double PeakMebibytes();
/// So that the next peak is that of what follows alone, and not of what led up to it.
void ForgetPeakMemory();

/// The whole of a benchmark's body for a frame of the real game with its views: plays the lines of a playtest script,
/// then runs and draws a frame each turn, as the window would. It reports how steady the frames were and the most
/// memory that the process held while they were drawn. A `check` after each frame names what is wrong with the
/// scene, if anything is: a figure for a scene that was not the one meant would mislead.
void DrawFrames(benchmark::State& state, const std::string& script,
                const std::function<std::string()>& check = nullptr);

/// For the `check` of `DrawFrames`: names the screen unless it is shown.
std::string Unshown(const std::string& screen);

} // namespace ribbon::bench
