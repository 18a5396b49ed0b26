#pragma once

// The loading screen reads the catalogues and templates a file at a time so that no frame of its bar grows long. It
// keeps to the pace of its own frame rate of 80 a second in time, not in frames: a slow display or a busy frame would
// otherwise hold the bar back by every frame that came late.

namespace ribbon {

inline constexpr double kLoadingStep = 1.0 / 80; ///< seconds for each file read

} // namespace ribbon
