#pragma once

#include "engine/tasks/Motion.h"
#include "engine/tasks/Task.h"
#include "engine/time/FrameClock.h"

namespace ribbon {

/// A running sequence of motions, in game time unless told otherwise. It is put together in the frame that starts it:
///
///     Animate(ScaleTo(icon, 1.2f, 0.2f)).With(FadeTo(icon, 1, 0.1f)).Then(Pause(1)).Unscaled().OnComplete(done);
class Tween : public TaskHandle {
public:
    enum class Repeat { Restart, Yoyo };
    static constexpr int kForever = -1;

    Tween() = default;
    Tween(const Object& owner, Motion first);

    /// Adds a motion after everything so far.
    Tween Then(Motion motion) const;
    /// Adds a motion that begins together with the one added last.
    Tween With(Motion motion) const;
    Tween Loop(int passes = kForever, Repeat repeat = Repeat::Restart) const;
    Tween In(TimeBase base) const;
    Tween Unscaled() const { return In(TimeBase::Unscaled); }
    Tween OnComplete(Action action) const;

private:
    class Player;
    Player& GetPlayer() const;
};

} // namespace ribbon
