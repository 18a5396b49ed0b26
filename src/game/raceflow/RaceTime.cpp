/*
 * Splits seconds into minutes, seconds and hundredths for display; negative times read as zero.
 */
#include "game/raceflow/RaceTime.h"

#include <fmt/format.h>

#include <cmath>

namespace ribbon {

std::string FormatRaceClock(float seconds) {
    seconds = std::max(0.f, seconds);
    const int minutes = static_cast<int>(seconds / 60);
    const int wholeSeconds = static_cast<int>(std::fmod(seconds, 60.f));
    const int hundredths = static_cast<int>((seconds - std::floor(seconds)) * 100);
    return fmt::format("{:02}:{:02}:{:02}", minutes, wholeSeconds, hundredths);
}

std::string FormatFinishTime(float seconds) {
    const long long hundredths = std::llround(std::max(0.f, seconds) * 100.0);
    // For 75.5 s there are 7550 hundredths: 7550 / 6000 gives 1 minute, 75 % 60 gives 15 seconds,
    // and 50 remain.
    return fmt::format("{:02}:{:02}.{:02}", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
}

} // namespace ribbon
