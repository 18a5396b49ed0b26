#pragma once

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTimer>

#include "shell/views/Presenter.h"

namespace ribbon::shell {

/// The game's window. It paces the frames, and suspends the game while it is out of sight.
class GameWindow : public QQuickWindow {
public:
    /// The engine must be running, and outlive the window.
    GameWindow();
    ~GameWindow() override;

    /// What stopped the game, if it did not end of the player's will.
    std::exception_ptr Failure() const { return failure; }

private:
    bool event(QEvent* event) override;

    void RunFrame();
    void FollowVisibility();
    /// Exceptions must not pass through Qt's event loop.
    void Guarded(const std::function<void()>& work);

    Presenter presenter;
    QTimer timer;
    QElapsedTimer clock;
    double lastFrame = 0; ///< seconds on `clock`
    double deadline = 0;  ///< of the next frame
    std::exception_ptr failure;
};

} // namespace ribbon::shell
