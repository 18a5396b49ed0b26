#pragma once

#include <QAbstractAnimation>

namespace ribbon::shell {

/// Moves the views' own animations with the game's frames instead of the wall clock, so that they stop with the game
/// and a run on a virtual clock looks the same every time.
class AnimationClock : public QAnimationDriver {
public:
    AnimationClock() {
        install();
        endless.start();
    }

    void Advance(double seconds) {
        if (isRunning()) now += seconds;
        advance();
    }

    qint64 elapsed() const override { return qRound64(now * 1000); }

private:
    /// Whenever no animation runs, Qt stops its driver and goes back to the wall clock.
    class Endless : public QAbstractAnimation {
        int duration() const override { return -1; }
        void updateCurrentTime(int /*time*/) override {}
    };

    Endless endless;
    double now = 0; ///< seconds
};

} // namespace ribbon::shell
