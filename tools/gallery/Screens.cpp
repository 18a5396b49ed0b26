/*
 * A script is played by the separate playtest program, in one process for each device, all running
 * at once. Each process works in its device's folder, and the PNG files found there afterwards are
 * the only link between playing and laying out. The layout can therefore be used for any folder of
 * shots with the same structure, however they were taken.
 */
#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include "gallery/Gallery.h"

namespace ribbon::gallery {
namespace {

constexpr int kStripHeight = 600; // pixels
constexpr int kOverviewHeight = 480;

/// In the order in which they were taken.
QStringList ShotsIn(const QDir& folder) {
    // Sorting by time puts the newest first, hence the reversal.
    return folder.entryList({"*.png"}, QDir::Files, QDir::Time | QDir::Reversed);
}

} // namespace

void PhotographScreens(const std::filesystem::path& script, const QString& out, ContactSheet& overview) {
    const QString base = out + "/" + script.stem().c_str();
    const auto folderOf = [&](const Device& device) { return QDir(base + "/" + device.folder); };
    QDir(base).removeRecursively();

    std::array<QProcess, kDevices.size()> runs;
    for (size_t i = 0; i < runs.size(); ++i) {
        folderOf(kDevices[i]).mkpath(".");
        runs[i].setWorkingDirectory(folderOf(kDevices[i]).path());
        runs[i].start(QCoreApplication::applicationDirPath() + "/playtest",
                      {"--size", kDevices[i].size, "--notch", kDevices[i].notch, script.c_str()});
    }
    std::string failure;
    for (size_t i = 0; i < runs.size(); ++i) {
        // The wait has no time limit, so a script that never ends holds up the gallery.
        const bool ended = runs[i].waitForFinished(-1) && runs[i].exitStatus() == QProcess::NormalExit;
        if (ended && runs[i].exitCode() == 0) continue;
        // The last line of the output serves as the reason. Trimming keeps a final newline from
        // making that line empty.
        const QByteArray lastAnswer = runs[i].readAllStandardOutput().trimmed().split('\n').back();
        failure = "at " + std::string(kDevices[i].size) + ": " + (ended ? lastAnswer : "it crashed").toStdString();
    }

    // What was taken before a failure is still worth seeing.
    SheetOfShots(base, overview);
    if (!failure.empty()) throw std::runtime_error(failure);
}

// The common device decides which shots there are and in what order. A shot that another device
// lacks is shown without it, and one that only another device has is left out.
void SheetOfShots(const QString& base, ContactSheet& overview) {
    const auto folderOf = [&](const Device& device) { return QDir(base + "/" + device.folder); };
    const QStringList shots = ShotsIn(folderOf(kDevices[kCommonDevice]));
    // One or two shots stand in a single column, three or more in two.
    ContactSheet sheet(shots.size() > 2 ? 2 : 1);
    for (const QString& shot : shots) {
        const QString label = QFileInfo(shot).completeBaseName();
        std::vector<QImage> pictures;
        for (const Device& device : kDevices) {
            if (folderOf(device).exists(shot)) pictures.emplace_back(folderOf(device).filePath(shot));
        }
        sheet.Add(label, pictures, kStripHeight);
        // The braces make a list of one picture, which chooses the overload that scales it to the
        // overview's height.
        overview.Add(label, {QImage(folderOf(kDevices[kCommonDevice]).filePath(shot))}, kOverviewHeight);
    }
    if (!sheet.IsEmpty()) sheet.Save(base + ".png");
}

} // namespace ribbon::gallery
