#include "game/ui/widgets/TimerMission.h"

#include "game/core/Countdown.h"

namespace ribbon {

void TimerMission::StartCountDown(Action done) {
    StopCountDown();
    remaining = TimeUntilMidnight();
    onDone = std::move(done);
    ShowTime();
    timer = Run(CountDown());
}

Routine TimerMission::CountDown() {
    for (;;) {
        co_await Seconds(1);
        remaining.ticks -= TimeSpan::kTicksPerSecond;
        ShowTime();
        if (remaining <= TimeSpan()) break;
    }
    // Taken out first: what it does may start the count again.
    if (Action done = std::exchange(onDone, {})) done();
}

void TimerMission::ShowTime() {
    txtTime.SetText(CountdownText(remaining));
}

} // namespace ribbon
