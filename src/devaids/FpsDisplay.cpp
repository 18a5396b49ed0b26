/*
 * Adds up unscaled frame times and rewrites the text only when a span closes, so the figure is a
 * mean over the span.
 */
#include "devaids/FpsDisplay.h"

#include <cmath>

#include "engine/time/FrameClock.h"
#include "engine/ui/Widgets.h"

namespace ribbon {

std::optional<std::string> FpsCounter::Tick(float seconds) {
    timeSinceUpdate += seconds;
    ++frameCount;
    // The frame that reaches the interval still counts, and the true length divides: 30 frames in
    // 0.5 seconds read 60.
    if (timeSinceUpdate < kUpdateInterval) return std::nullopt;
    // The default rounding mode sends halves to the even neighbour.
    const double rate = std::nearbyint(frameCount / static_cast<double>(timeSinceUpdate));
    timeSinceUpdate = 0;
    frameCount = 0;
    return fmt::format("FPS: {}", static_cast<long long>(rate));
}

void FpsDisplay::Update() {
    if (std::optional<std::string> text = counter.Tick(Clock().Delta(TimeBase::Unscaled))) fpsText.SetText(*text);
}

} // namespace ribbon
