#pragma once

#include <string>

#include "engine/time/DateTime.h"

// What every countdown on a screen is made of.
namespace ribbon {

/// Such as 01:02:05. Hours go on past 24, part of a second is dropped, and a time that has run out shows zeros.
std::string CountdownText(TimeSpan left);

/// Such as "45M", "2H" or "1H 30M".
std::string MinutesText(int minutes);

/// To the next local midnight.
TimeSpan TimeUntilMidnight();

} // namespace ribbon
