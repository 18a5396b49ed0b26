#pragma once

namespace ribbon {

/// Targets that a tank run must wreck to be done for the day.
inline constexpr int kTankTargets = 30;

} // namespace ribbon
