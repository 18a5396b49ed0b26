#pragma once

#include "engine/scene/Behaviour.h"

namespace ribbon {

/// Spaces out the retries of a load that keeps failing: 2, 4, 8 and so on up to 64 seconds of game time.
class BackOff {
public:
    /// Counts a failure and schedules the one next try.
    void Retry(const Behaviour& owner, Action load) {
        failures = std::min(failures + 1, kMostDoublings);
        pending.Stop();
        pending = owner.After(static_cast<float>(1 << failures), std::move(load));
    }

    void Reset() { failures = 0; }

private:
    static constexpr int kMostDoublings = 6;

    int failures = 0;
    Tween pending;
};

} // namespace ribbon
