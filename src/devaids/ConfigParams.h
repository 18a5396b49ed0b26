#pragma once

#include <string_view>

#include "devaids/ImmediateGui.h"

namespace ribbon {

/// Tuning values of an early rolling-ball prototype, kept with the controls that let a developer nudge them while it
/// runs. The race reads none of them; its tuning lives in the race's own assets.
struct ConfigParams {
    static inline float camDistance = 6.5f;    // metres
    static inline float camAngleVertical = 10; // degrees
    static inline float swipeForce = 1;
    static inline float ballMass = 5; // kg
    static inline float touchSensitivity = 2;
    static inline float forcePower = 3.5f;
    static inline float torquePower = 1;
    static inline float gesturePower = 1;
    static inline float forcePowerAir = 0.4f;
    static inline float torquePowerAir = 0.3f;
    static inline float forcePowerSlippery = 0.25f;
    static inline float torquePowerSlippery = 1.5f;
    static inline bool applyTorque = false;
    static inline bool applyForce = true;
    static inline bool applyGesturePower = false;
    static inline float gravity = -9.81f; // m/s²
    static inline float ballDrag = 0.2f;

    // The pushes scale with the touch sensitivity, so that one slider makes the ball livelier or calmer throughout.
    static float ForcePower() { return forcePower * touchSensitivity; }
    static float TorquePower() { return torquePower * touchSensitivity; }
    static float ForcePowerAir() { return forcePowerAir * touchSensitivity; }
    static float TorquePowerAir() { return torquePowerAir * touchSensitivity; }
    static float ForcePowerSlippery() { return forcePowerSlippery * touchSensitivity; }
    static float TorquePowerSlippery() { return torquePowerSlippery * touchSensitivity; }

    /// A row of label, "-", value and "+", 240 pixels wide and 40 high from (x, y); a press moves `target` one
    /// `step` away from `value`.
    static void FloatControls(ImmediateGui& gui, float x, float y, std::string_view label, float value, float step,
                              float& target);
    /// A 180 by 20 pixel switch that shows the label and the value and flips `target` when pressed.
    static void BoolControls(ImmediateGui& gui, float x, float y, std::string_view label, bool value, bool& target);
};

} // namespace ribbon
