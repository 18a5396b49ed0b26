/*
 * Shows the time left until a date and, when it has come, runs an action once.
 */
#include "game/features/masterpass/TimerMasterPass.h"

#include <fmt/format.h>

namespace ribbon {

void TimerMasterPass::Init(DateTime end, Action action) {
    endDate = end;
    onTimeOut = std::move(action);
}

void TimerMasterPass::Stop(std::string text) {
    endDate.reset();
    onTimeOut = {};
    SetText(std::move(text));
}

void TimerMasterPass::Update() {
    if (!endDate) return;
    const TimeSpan left = *endDate - DateTime::Now();
    if (left.ticks > 0)
        return SetText(fmt::format(fmt::runtime(textFormat), left.Days(), left.Hours(), left.Minutes()));

    // Date and action are both cleared before the action runs, so that it can call Init for a new
    // countdown without losing it.
    endDate.reset();
    if (const Action action = std::exchange(onTimeOut, {})) action();
}

} // namespace ribbon
