/*
 * Keeps game, unscaled and system time, moves them on once a frame, and divides game time into
 * fixed steps, which a caller takes by calling NextFixedStep until it returns false.
 */
#include "engine/time/FrameClock.h"

#include "engine/math/Math.h"

namespace ribbon {

double FrameClock::Now(TimeBase base) const {
    return inFixedStep && base == TimeBase::Game ? FixedNow() : now[static_cast<size_t>(base)];
}

float FrameClock::Delta(TimeBase base) const {
    return inFixedStep && base == TimeBase::Game ? kFixedStep : static_cast<float>(delta[static_cast<size_t>(base)]);
}

float FrameClock::StepFraction() const {
    return Clamp01(static_cast<float>((now[0] - FixedNow()) / kFixedStep));
}

void FrameClock::BeginFrame(double seconds) {
    const double system = std::clamp(seconds, 0.0, kLongestFrame);
    const double unscaled = held ? 0 : system;
    delta = {unscaled * scale, unscaled, system};
    for (size_t i = 0; i < now.size(); ++i) now[i] += delta[i];
    ++frame;
}

bool FrameClock::NextFixedStep() {
    // At game time 0.05 with no steps taken, the steps at 0.02 and 0.04 are due and 0.06 is not.
    // That last false also returns Now and Delta to the frame's own game time.
    inFixedStep = static_cast<double>(steps + 1) * kFixedStep <= now[0];
    if (inFixedStep) ++steps;
    return inFixedStep;
}

} // namespace ribbon
