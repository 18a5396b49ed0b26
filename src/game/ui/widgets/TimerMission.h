#pragma once

#include "engine/time/DateTime.h"
#include "engine/ui/Widgets.h"

namespace ribbon {

/// The time left until the next local midnight, as 07:45:09, for the screens whose offers renew with the day.
///
/// It reads the clock once, when it starts, and then counts down a second of game time at a time, so a paused game
/// holds it. Its completion runs once, at zero. Hiding the widget ends the count; starting again reads the clock anew.
class TimerMission : public Widget {
public:
    using Widget::Widget;

    /// `onDone` may be empty.
    void StartCountDown(Action onDone = {});
    void StopCountDown() { timer.Stop(); }

    TimeSpan Remaining() const { return remaining; }
    bool IsCounting() const { return timer.IsActive(); }

protected:
    void OnDisable() override { StopCountDown(); }

private:
    Routine CountDown();
    void ShowTime();

    Text txtTime{*this, "txtTime"};
    TimeSpan remaining;
    Action onDone;
    TaskHandle timer;
};

} // namespace ribbon
