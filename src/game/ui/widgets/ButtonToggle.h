#pragma once

#include "engine/ui/Widgets.h"

namespace ribbon {

/// The knob of an on/off switch, at 1 when on. Its view is the kit's `Toggle`.
class ButtonToggle : public Slider {
public:
    using Slider::Slider;

    void TweenClick(bool isOn) {
        StopTasks();
        Animate(SlideTo(*this, isOn ? 1 : 0, 0.1f, Ease::Linear)).Unscaled();
    }

    void SetUi(bool isOn) {
        StopTasks();
        SetValue(isOn ? 1 : 0);
    }
};

} // namespace ribbon
