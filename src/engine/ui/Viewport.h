#pragma once

#include "engine/graphics/Camera.h"
#include "engine/ui/Widget.h"

namespace ribbon {

/// A live picture of what a camera sees, inside a screen.
class Viewport : public Widget {
public:
    using Widget::Widget;

    void SetCamera(Camera* value) {
        camera = value;
        Touch();
    }
    Camera* GetCamera() const { return camera.Get(); }

private:
    Ref<Camera> camera;
};

} // namespace ribbon
