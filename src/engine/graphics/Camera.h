#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace ribbon {

/// Looks along its node's z axis at the nearest stage above it.
class Camera : public Component {
public:
    enum class Target {
        Window,   ///< behind all the screens; of several, the one switched on last is drawn
        Viewport, ///< only where a viewport widget or a picture asks for it
    };
    enum class Background { Sky, Solid, Transparent };

    explicit Camera(Node& node, Target target = Target::Window) : Component(node), target(target) {}

    /// The camera whose picture fills the window, if any is running.
    static Camera* Main();

    /// From the camera's own space to clip space, for a picture of that width over height.
    Mat4 Projection(float aspect) const;
    /// Where a point of the world shows in the picture drawn now, from -1 to 1 each way when it is in the picture;
    /// nothing when it lies behind the camera.
    std::optional<Vec2> PlaceInPicture(Vec3 point, float aspect) const;

    float fieldOfView = 60; ///< vertical, degrees
    float nearClip = 0.3f;  ///< metres
    float farClip = 1500;
    Vec2 lensShift{0}; ///< moves the picture right and up without turning the camera; 1 is half the picture
    Background background = Background::Sky;
    Color backgroundColor{0, 0, 0, 1};
    float blurStrength = 0;   ///< of the streaking toward the edges, 0 to 1
    float blurWidth = 0;      ///< how far in from the edges it reaches, 0 to 1
    Vec2 blurFocus{0, -0.2f}; ///< the middle of what stays sharp, in the picture from -1 to 1 each way

private:
    void OnEnable() override;
    void OnDisable() override;

    Target target;
};

} // namespace ribbon
