/*
 * Drives the game on a clock that is nothing but a count of frames: `Step` adds to it, and `Time`,
 * the finger's events and the wall clock follow from it. `Wait` and `RunUntil` come down to
 * `Step`, which launches the game if need be. The store in the data folder changes hands: `Launch`
 * takes it from `idleStore` for the app, and `Quit` gives it back.
 */
#include "playtest/Session.h"

#include "engine/data/Resources.h"
#include "playtest/Headless.h"
#include "playtest/Inspection.h"
#include "shell/views/HitTest.h"

namespace ribbon::playtest {
namespace {

/// Often enough to catch a screen that is shown only briefly.
constexpr int kFramesBetweenAudits = 12;

} // namespace

Session::Session(SessionSettings given)
    : settings(std::move(given)), wallClockAtStart(settings.now.ToUtcSeconds()), dice(settings.seed) {
    StartHeadless();
    // Written back into the settings, so that a launch after `Quit` finds the same folder. It is
    // deleted with the session.
    if (settings.dataFolder.empty()) settings.dataFolder = temporaryFolder.emplace().path().toStdString();
    idleStore.emplace(settings.dataFolder);
    if (settings.contentFolder.empty()) settings.contentFolder = Resources::DefaultFolder();
    window.emplace(settings.size, settings.contentFolder);
    window->GetPresenter().SetNotch(settings.notch);
}

Session::~Session() = default;

void Session::Launch() {
    if (app) return;
    idleStore.reset();
    const auto wallClock = [this] { return wallClockAtStart + Time(); };
    // The clock is worked out at each call, so `MoveWallClock` reaches a running game too. With
    // seed 1, the second launch gets seed 2.
    app.emplace(EngineSettings{.contentFolder = settings.contentFolder,
                               .dataFolder = settings.dataFolder,
                               .seed = settings.seed + launches++,
                               .wallClock = wallClock});
    // `Step` calls `Launch` again, which returns at once because `app` is set by now.
    Step();
}

void Session::Quit() {
    if (!app) return;
    Release();
    window->GetPresenter().Clear();
    app.reset();
    idleStore.emplace(settings.dataFolder);
}

void Session::Step(int count) {
    Launch();
    for (int i = 0; i < count; ++i) {
        ++frames;
        // A suspended game gets no frame, yet the count goes on, and `Time` with it.
        if (!app->GetEngine().IsSuspended()) window->RunFrame(1.0 / kFrameRate);
        raceLog.Frame();
        if (frames % kFramesBetweenAudits == 0) WarnOfWidgetsWithoutItems();
        if (afterFrame) afterFrame();
    }
}

void Session::Wait(double seconds) {
    Step(static_cast<int>(std::lround(seconds * kFrameRate)));
}

bool Session::RunUntil(const std::function<bool()>& condition, double seconds) {
    Launch();
    // Tested before the first frame and after each one: 0.5 s allows 30 frames and 31 tests.
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= seconds * kFrameRate) return false;
        Step();
    }
    return true;
}

void Session::Press(QPointF at) {
    Release();
    finger = at;
    window->SendFinger(QEvent::MouseButtonPress, at, Time());
}

void Session::Move(QPointF to) {
    if (!finger) return;
    finger = to;
    window->SendFinger(QEvent::MouseMove, to, Time());
}

void Session::Release() {
    if (finger) window->SendFinger(QEvent::MouseButtonRelease, *std::exchange(finger, std::nullopt), Time());
}

void Session::Tap(QPointF at) {
    // The game polls its finger, so it needs a frame to feel one. A button does not, and might move away meanwhile.
    const bool polled = shell::PassesToGame(shell::ItemTouchedAt(window->GetPresenter().Stage(), at));
    Press(at);
    if (polled) Step();
    Release();
    Step();
}

} // namespace ribbon::playtest
