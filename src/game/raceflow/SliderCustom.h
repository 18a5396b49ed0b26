#pragma once

#include "engine/ui/Widgets.h"

namespace ribbon {

/// A timer bar of the race HUD, for a nitro or a speed pad that is running out. It shows itself when it is given a
/// value; its view moves a marker with the end of the fill.
class SliderCustom : public Slider {
public:
    using Slider::Slider;

    /// Clamped to 0 to 1.
    void ChangeValue(float v) {
        Active();
        curValue = Clamp01(v);
        SetValue(curValue);
    }
    void DeActive() { SetActive(false); }
    void Active() {
        if (!IsActive()) SetActive(true);
    }
    float CurValue() const { return curValue; }

private:
    float curValue = 0;
};

} // namespace ribbon
