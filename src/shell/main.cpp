#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <QGuiApplication>
#include <QStandardPaths>
#include <random>

#include "game/core/App.h"
#include "shell/window/GameWindow.h"
#include "shell/window/Graphics.h"
#include "shell/window/QuitOnSignal.h"

namespace {

using namespace ribbon;

QtMessageHandler defaultHandler = nullptr;

/// Qt gives up with a core dump when it finds no display or no OpenGL at all. A player is better served by a sentence.
void ExplainFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) return defaultHandler(type, context, message);
    fmt::print(stderr, "nitro-ribbon: cannot open a window; the game needs a display and OpenGL ES 3 ({})\n",
               message.section('\n', 0, 0).toStdString());
    std::_Exit(EXIT_FAILURE);
}

int Play(char* program, const std::string& dataFolder, platform::LocalOptions services) {
    defaultHandler = qInstallMessageHandler(ExplainFatal);
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    shell::ChooseGraphics();

    // The game comes first: a folder that cannot be used should say so whether or not there is a display.
    App app({.dataFolder = dataFolder, .seed = std::random_device()(), .audio = AudioOutput::Speakers},
            platform::LocalServices(services));
    int argumentCount = 1;
    const QGuiApplication application(argumentCount, &program);
    shell::RequireGraphics();
    shell::QuitOnSignal();

    shell::GameWindow window;
    window.show();
    const int status = QGuiApplication::exec();
    if (window.Failure()) std::rethrow_exception(window.Failure());
    return status;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName("nitro-ribbon");
    std::string dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();

    CLI::App options("Nitro Ribbon, an arcade racing game. Drag to steer.", "nitro-ribbon");
    options.add_option("--data", dataFolder, "The folder that holds the player's progress")
        ->type_name("DIR")
        ->capture_default_str()
        ->check([](const std::string& folder) { return folder.empty() ? "must name a folder" : ""; });
    platform::LocalOptions services;
    options.add_flag("--from-notification", services.openedFromNotification, "Start as if a reminder had been tapped");
    CLI11_PARSE(options, argc, argv);

    try {
        return Play(argv[0], dataFolder, services);
    } catch (const std::exception& error) {
        fmt::print(stderr, "nitro-ribbon: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
