#pragma once

#include <string>

namespace ribbon {

/// The race HUD's clock: whole minutes, seconds and hundredths, each cut, as "01:15:50" for 75.5 s.
std::string FormatRaceClock(float seconds);

/// A finishing time as the results show it: "01:15.50" for 75.5 s. It is rounded to the hundredth before it is split,
/// so that 59.996 s reads 01:00.00 and never 00:59.100.
std::string FormatFinishTime(float seconds);

} // namespace ribbon
