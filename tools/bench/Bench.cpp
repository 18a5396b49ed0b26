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

/// A run of this program that does what its options say in its own process.
void MarkAlone(QProcess& child) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("RIBBON_BENCH_ALONE", "1");
    child.setProcessEnvironment(environment);
}

/// Runs one benchmark in a process of its own, with the library's other options.
bool RunAlone(const QString& program, const QStringList& options, const std::string& filter) {
    QProcess child;
    MarkAlone(child);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(program, options + QStringList{QString::fromStdString("--benchmark_filter=" + filter)});
    return child.waitForFinished(-1) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

/// So that no benchmark inherits another's memory or caches.
int RunEachAlone(const QString& program, const std::string& filter) {
    int status = EXIT_SUCCESS;
    for (const auto& [name, budget] : TimeBudgets()) {
        if (name.find(filter) == std::string::npos) continue;
        if (!RunAlone(program, {}, "^" + name + "(/|$)")) status = EXIT_FAILURE;
    }
    return status;
}

/// The full names of the benchmarks that the library's options select, as it lists them.
std::vector<std::string> Selected(const QString& program, const QStringList& options) {
    QProcess listing;
    MarkAlone(listing);
    listing.start(program, options + QStringList{"--benchmark_list_tests=true"});
    listing.waitForFinished(-1);
    std::vector<std::string> names;
    for (const QString& line : QString::fromUtf8(listing.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        names.push_back(line.trimmed().toStdString());
    }
    return names;
}

/// Of the library's own options: where they select several benchmarks, each runs in a process of its own as well, for
/// the most memory that a scene holds would otherwise take in what the ones before it left behind. False when they
/// are to run here.
bool RanEachAlone(int argc, char** argv, int& status) {
    QStringList all;
    QStringList options; // but the filter
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option.starts_with("--benchmark_list_tests")) return false;
        all << argv[i];
        if (!option.starts_with("--benchmark_filter=")) options << argv[i];
    }
    if (std::getenv("RIBBON_BENCH_ALONE")) return false;
    const std::vector<std::string> names = Selected(argv[0], all);
    if (names.size() <= 1) return false;
    status = EXIT_SUCCESS;
    for (const std::string& name : names) {
        if (!RunAlone(argv[0], options, "^" + name + "$")) status = EXIT_FAILURE;
    }
    return true;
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
    if (int status = 0; ribbon::bench::RanEachAlone(argc, argv, status)) return status;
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
