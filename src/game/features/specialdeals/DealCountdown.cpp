/*
 * Counts the rest of the day down in a label, reading the clock once and then stepping by seconds.
 */
#include "game/features/specialdeals/DealCountdown.h"

#include "game/core/Countdown.h"

namespace ribbon {

void DealCountdown::StartCountDown() {
    // Without this, a second start would leave two routines both taking seconds off timeEnd.
    timer.Stop();
    timeEnd = TimeUntilMidnight();
    SetText(CountdownText(timeEnd));
    timer = Run(CountDown());
}

Routine DealCountdown::CountDown() {
    constexpr TimeSpan kStep = TimeSpan::FromSeconds(1);
    while (timeEnd > kStep) {
        co_await Seconds(1);
        timeEnd.ticks -= kStep.ticks;
        SetText(CountdownText(timeEnd));
    }
}

} // namespace ribbon
