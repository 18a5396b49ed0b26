#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace ribbon {

/// Changes a stored counter, which stops at the limits of its 32 bits and never wraps.
inline void AddSaturating(int& counter, int64_t change) {
    constexpr std::numeric_limits<int> kInt;
    counter = static_cast<int>(std::clamp<int64_t>(counter + change, kInt.min(), kInt.max()));
}

/// For a member that was read from the store: outside `min` to `max` it is unusable and gets its default.
template <class T>
void KeepWithin(T& value, T min, T max, T fallback = {}) {
    if (value < min || value > max) value = fallback;
}

/// The same for a member that has no upper limit.
template <class T>
void KeepAtLeast(T& value, T min) {
    value = std::max(value, min);
}

} // namespace ribbon
