/*
 * Draws the rows and switches through the overlay and writes a press straight into the caller's
 * variable; in a frame without a press nothing is written.
 */
#include "devaids/ConfigParams.h"

#include <fmt/format.h>

namespace ribbon {

void ConfigParams::FloatControls(ImmediateGui& gui, float x, float y, std::string_view label, float value, float step,
                                 float& target) {
    using Align = ImmediateGui::Align;
    gui.Label({x, y, 100, 40}, label, Align::Right);
    // The result is counted from `value`, not from what `target` holds: with a value of 6.5 and a
    // step of 0.5 a press stores 6. No limit is applied.
    if (gui.Button({x + 100, y, 40, 40}, "-")) target = value - step;
    gui.Label({x + 140, y, 60, 40}, fmt::format("{:.2f}", value), Align::Centre);
    if (gui.Button({x + 200, y, 40, 40}, "+")) target = value + step;
}

void ConfigParams::BoolControls(ImmediateGui& gui, float x, float y, std::string_view label, bool value, bool& target) {
    if (gui.Button({x, y, 180, 20}, fmt::format("{}{}", label, value ? "True" : "False"))) target = !value;
}

} // namespace ribbon
