// What a player downloads: the game as `cmake --install` lays it out, program, content, desktop entry and icon.

#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>

#include "bench/Bench.h"

namespace ribbon::bench {
namespace {

constexpr double kInstalledBudget = 25; ///< mebibytes

/// Of the files, as a download or a package would count them, not the disk's blocks.
double MebibytesIn(const std::filesystem::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    return static_cast<double>(bytes) / (1024 * 1024);
}

} // namespace

RIBBON_BENCH(Installation, 0, 1) {
    const QTemporaryDir prefix;
    for ([[maybe_unused]] auto turn : state) {
        QProcess install;
        install.start(RIBBON_CMAKE, {"--install", RIBBON_BUILD_FOLDER, "--prefix", prefix.path()});
        if (!install.waitForFinished(-1) || install.exitStatus() != QProcess::NormalExit || install.exitCode() != 0) {
            return state.SkipWithError(("cmake --install failed: " + install.readAllStandardError()).constData());
        }
    }
    Report("MiB installed", MebibytesIn(prefix.path().toStdString()), {kInstalledBudget, "MiB"});
}

} // namespace ribbon::bench
