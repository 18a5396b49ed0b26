#include "bench/Bench.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <QProcess>
#include <ctime>
#include <fstream>

namespace ribbon::bench {
namespace {

std::map<std::string, double>& TimeBudgets() {
    static std::map<std::string, double> budgets;
    return budgets;
}

std::map<std::string, std::pair<double, Budget>> figures;

/// Prints one line a figure, in place of the library's own table.
class BudgetReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            if (run.error_occurred) throw std::runtime_error(name + ": " + run.error_message);
            if (TimeBudgets()[name] > 0) Print(name, run.GetAdjustedCPUTime(), {TimeBudgets()[name]});
            for (const auto& [label, figure] : std::exchange(figures, {})) {
                Print(name + ": " + label, figure.first, figure.second);
            }
        }
    }

private:
    static void Print(const std::string& name, double figure, const Budget& budget) {
        const bool atMost = budget.kind == Budget::Kind::AtMost;
        const bool kept = atMost ? figure <= budget.limit : figure >= budget.limit;
        fmt::print("{:<56} {:>10.{}f} {:<8} {} {:<7g} {}\n", name, figure, figure < 10 ? 3 : 1, budget.unit,
                   atMost ? "at most " : "at least", budget.limit, kept ? "ok" : "MISSED");
        std::fflush(stdout);
    }
};

/// So that no benchmark inherits another's memory or caches.
int RunEachAlone(const QString& program, const std::string& filter) {
    int status = EXIT_SUCCESS;
    for (const auto& [name, budget] : TimeBudgets()) {
        if (name.find(filter) == std::string::npos) continue;
        const QString only = QString::fromStdString("--benchmark_filter=^" + name + "(/|$)");
        if (QProcess::execute(program, {only}) != 0) status = EXIT_FAILURE;
    }
    return status;
}

} // namespace

bool Register(const char* name, void (*run)(benchmark::State&), double budgetMs, int turns) {
    TimeBudgets()[name] = budgetMs;
    auto* added = benchmark::RegisterBenchmark(name, run)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
    if (turns > 0) added->Iterations(turns);
    return true;
}

void Report(const std::string& name, double figure, const Budget& budget) {
    figures[name] = {figure, budget};
}

double CpuMilliseconds() {
    return static_cast<double>(std::clock()) * 1000 / CLOCKS_PER_SEC;
}

double PeakMebibytes() {
    // The kernel's peak, unlike getrusage's, can be started again.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void ForgetPeakMemory() {
    // The peak becomes what is held now.
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace ribbon::bench

/// `bench [WORD]` runs the benchmarks whose names hold the word. The library's own options run them in this process.
int main(int argc, char** argv) {
    if (argc == 1 || argv[1][0] != '-') return ribbon::bench::RunEachAlone(argv[0], argc > 1 ? argv[1] : "");
    setenv("SPDLOG_LEVEL", "off", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    try {
        ribbon::bench::BudgetReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
