#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace ribbon {

/// A group that grows or shrinks by as much as the screen departs from 1080 x 1920.
class ScaleUIWithScreen : public Widget {
public:
    enum class Mode { Aspect, Width, Height };

    ScaleUIWithScreen(Widget& parent, std::string name, Mode mode, float baseScale = 1)
        : Widget(parent, std::move(name)), mode(mode), baseScale(baseScale) {}

    void UpdateScale() {
        const Vec2 pixels = Input().ScreenSize() / baseResolution;
        // A view keeps one side at its base length and grows along the other.
        const Vec2 share = pixels / std::min(pixels.x, pixels.y);
        SetScale(baseScale * (mode == Mode::Width ? share.x : mode == Mode::Height ? share.y : share.x / share.y));
    }

private:
    static constexpr Vec2 baseResolution{1080, 1920};

    void Start() override { UpdateScale(); }

    Mode mode;
    float baseScale;
};

} // namespace ribbon
