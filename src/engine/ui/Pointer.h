#pragma once

#include "engine/math/Math.h"

namespace ribbon {

/// The one finger, for what reads it directly instead of through a widget: steering, and turning a car in the garage.
/// Positions are pixels from the top left of the screen.
class Pointer {
public:
    bool IsHeld() const { return held; }
    /// True for the one frame in which the finger came down.
    bool WasPressed() const { return pressed; }
    Vec2 Position() const { return position; }
    Vec2 ScreenSize() const { return screenSize; }

    void Press(Vec2 at) {
        position = at;
        held = pressed = true;
    }
    void Move(Vec2 to) { position = to; }
    void Release() { held = false; }
    void SetScreenSize(Vec2 pixels) { screenSize = pixels; }
    void EndFrame() { pressed = false; }

private:
    Vec2 position{0};
    Vec2 screenSize{540, 960};
    bool held = false;
    bool pressed = false;
};

Pointer& Input();

} // namespace ribbon
