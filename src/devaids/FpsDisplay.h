#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace ribbon {

class Text;

/// Counts frames over half-second spans of real time and tells the rate as a whole number, so that a developer can
/// read it off a build without a profiler. Nothing in the game places one.
class FpsCounter {
public:
    static constexpr float kUpdateInterval = 0.5f; // seconds

    /// Adds one frame of `seconds`; at the end of a span, the text to show, and a new span begins.
    std::optional<std::string> Tick(float seconds);

private:
    float timeSinceUpdate = 0; // seconds
    int frameCount = 0;
};

/// Shows the counter's rate in a text, on the frame time that a pause does not stop.
class FpsDisplay : public Component {
public:
    FpsDisplay(Node& node, Text& fpsText) : Component(node), fpsText(fpsText) {}

private:
    void Update() override;

    Text& fpsText;
    FpsCounter counter;
};

} // namespace ribbon
