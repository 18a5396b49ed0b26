/*
 * Tests a single point against the main camera's picture, so an object's size plays no part.
 */
#include "game/race/props/PropSight.h"

#include "engine/graphics/Camera.h"
#include "engine/ui/Pointer.h"

namespace ribbon {

bool IsInView(Vec3 point) {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const Vec2 screen = Input().ScreenSize();
    // A screen without height would divide by zero, so a portrait ratio stands in.
    const float aspect = screen.y > 0 ? screen.x / screen.y : 9.f / 16;
    const std::optional<Vec2> place = camera->PlaceInPicture(point, aspect);
    return place && std::abs(place->x) <= 1 && std::abs(place->y) <= 1;
}

} // namespace ribbon
