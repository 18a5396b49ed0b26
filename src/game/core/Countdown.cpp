/*
 * Formats time spans and minute counts as short text, and measures what is left of the local day.
 */
#include "game/core/Countdown.h"

#include <fmt/format.h>

namespace ribbon {

std::string CountdownText(TimeSpan left) {
    left = std::max(left, TimeSpan());
    // Days are folded into the hours: 1 day and 2 hours show as 26:00:00.
    return fmt::format("{:02}:{:02}:{:02}", left.Days() * 24 + left.Hours(), left.Minutes(), left.Seconds());
}

std::string MinutesText(int minutes) {
    if (minutes < 60) return fmt::format("{0}M", minutes);
    if (minutes % 60 == 0) return fmt::format("{0}H", minutes / 60);
    return fmt::format("{0}H {1}M", minutes / 60, minutes % 60);
}

TimeSpan TimeUntilMidnight() {
    const DateTime now = DateTime::Now();
    return now.Date().AddDays(1) - now;
}

} // namespace ribbon
