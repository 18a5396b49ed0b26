/*
 * Brings up Qt with no display and gathers what it complains of. StartHeadless sets the
 * environment, installs Keep as Qt's message handler and only then builds the application, so
 * complaints from Qt's own start are caught too. Keep adds to a shared list that TakeWarnings
 * hands over and empties.
 */
#include "playtest/Headless.h"

#include <QGuiApplication>
#include <clocale>
#include <set>

#include "engine/core/Log.h"
#include "shell/window/Graphics.h"

namespace ribbon::playtest {
namespace {

std::vector<std::string> warnings;

/// What Qt's platform layer says about having no screen, no home and no input devices.
bool IsAboutTheMachine(const QMessageLogContext& context, const QString& message) {
    constexpr std::array kTopics{"EGL", "framebuffer", "XDG_RUNTIME_DIR", "physical screen size", "QT_QPA", "locale",
                                 "screen info", "software rasterizer"};
    // A message that names a .qml file is not matched by topic, so a view's warning that mentions
    // "locale" is kept.
    return QLatin1String(context.category).startsWith(QLatin1String("qt.qpa")) ||
           (!message.contains(".qml") &&
            std::ranges::any_of(kTopics, [&](const char* topic) { return message.contains(topic); }));
}

void Keep(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Lasts for the whole process, while `warnings` is emptied by each take: a repeated message is
    // logged once but can be kept again after a take.
    static std::set<QString> logged;
    if (type == QtDebugMsg || type == QtInfoMsg) return Log::Info("{}", message.toStdString());
    if (type != QtFatalMsg && IsAboutTheMachine(context, message)) return;
    if (logged.insert(message).second) Log::Warning("{}", message.toStdString());
    if (std::ranges::count(warnings, message.toStdString()) == 0) warnings.push_back(message.toStdString());
}

} // namespace

void StartHeadless() {
    if (qApp) return;
    // The platform plugin reads these while the application is constructed, so they must be set
    // before that.
    for (const auto& [name, value] : {std::pair{"QT_QPA_PLATFORM", "eglfs"},
                                      {"EGL_PLATFORM", "surfaceless"},
                                      {"QT_QPA_EGLFS_INTEGRATION", "none"},
                                      {"QT_QPA_EGLFS_FB", "/dev/null"},
                                      {"QT_QPA_EGLFS_DISABLE_INPUT", "1"},
                                      {"QT_QPA_EGLFS_HIDECURSOR", "1"},
                                      {"QT_QPA_ENABLE_TERMINAL_KEYBOARD", "1"},
                                      {"QT_QPA_NO_SIGNAL_HANDLER", "1"},
                                      {"QT_ENABLE_HIGHDPI_SCALING", "0"}}) {
        qputenv(name, value);
    }
    QHashSeed::setDeterministicGlobalSeed();
    qInstallMessageHandler(Keep);
    shell::ChooseGraphics();

    // QGuiApplication keeps referring to the count and the arguments, so they must outlive this
    // call.
    static std::string name = "nitro-ribbon";
    static char* arguments = name.data();
    static int argumentCount = 1;
    // Left to the end of the process: Qt does not survive being destroyed among the statics.
    new QGuiApplication(argumentCount, &arguments);
    // Qt's constructor adopts the locale of the environment; "C" brings back the decimal point in
    // C number functions.
    std::setlocale(LC_ALL, "C");
}

std::vector<std::string> TakeWarnings() {
    return std::exchange(warnings, {});
}

} // namespace ribbon::playtest
