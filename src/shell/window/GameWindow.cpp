#include "shell/window/GameWindow.h"

#include <QGuiApplication>
#include <QScreen>

#include "engine/Engine.h"
#include "engine/data/Resources.h"

namespace ribbon::shell {
namespace {

constexpr QSize kFirstSize(540, 960);
constexpr QSize kSmallestSize(180, 320);
constexpr int kTitleBarRoom = 40; // points

} // namespace

GameWindow::GameWindow() : presenter(*this, Content().Folder()) {
    setTitle("Nitro Ribbon");
    setIcon(QPixmap::fromImage(presenter.Views().Images().Get("app", {256, 256})));
    setMinimumSize(kSmallestSize);
    const QSize room = screen()->availableSize() - QSize(0, kTitleBarRoom);
    resize(kFirstSize.scaled(kFirstSize.boundedTo(room), Qt::KeepAspectRatio));

    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, [this] { Guarded([this] { RunFrame(); }); });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this] { FollowVisibility(); });
    connect(this, &QWindow::windowStateChanged, this, [this] { FollowVisibility(); });
    clock.start();
}

GameWindow::~GameWindow() {
    // The scene graph holds things of the presenter's, and must go while that is still there.
    presenter.Clear();
    setPersistentSceneGraph(false);
    setPersistentGraphics(false);
    destroy();
}

bool GameWindow::event(QEvent* event) {
    // A frame asked for just before the window left the screen would still be drawn by a platform that keeps a
    // minimised window exposed.
    if (event->type() == QEvent::UpdateRequest && !timer.isActive()) return true;
    bool handled = false;
    Guarded([&] {
        handled = QQuickWindow::event(event);
        if (event->type() == QEvent::Expose) FollowVisibility();
        if (event->type() == QEvent::FocusIn) Engine::Current().SetFocused(true);
        if (event->type() == QEvent::FocusOut) Engine::Current().SetFocused(false);
    });
    return handled;
}

void GameWindow::FollowVisibility() {
    const Qt::ApplicationState state = QGuiApplication::applicationState();
    const bool inSight = isExposed() && windowState() != Qt::WindowMinimized && state != Qt::ApplicationSuspended;
    // A window that has not appeared yet has not left the screen either.
    if (inSight == timer.isActive() || failure) return;
    Guarded([&] { Engine::Current().SetSuspended(!inSight); });
    if (!inSight) return timer.stop();
    lastFrame = deadline = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
    timer.start(0);
}

void GameWindow::RunFrame() {
    const double now = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
    // Deadlines add up, so that the timer's whole milliseconds still average out to the rate; a late frame is not
    // made up for.
    deadline = std::max(deadline + 1.0 / Engine::Current().targetFrameRate, now);
    timer.start(qRound((deadline - now) * 1000));
    presenter.RunFrame(now - std::exchange(lastFrame, now));
    update();
}

void GameWindow::Guarded(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception&) {
        if (!failure) failure = std::current_exception();
        timer.stop();
        QCoreApplication::exit(EXIT_FAILURE);
    }
}

} // namespace ribbon::shell
