#pragma once

#include <optional>

#include "engine/math/Math.h"

namespace ribbon {

class Camera;
class Node;

/// Where something that floats over the race, such as a tag above a car, meets the screen: the point of a node as
/// the camera sees it in this frame, and which way is up there. Tags are drawn by the views in screen space, so they
/// stay sharp and readable at any distance, while following what they belong to in the world.
struct ScreenSpot {
    Vec2 at{0};      ///< shares of the width from the left and of the height from the top
    float depth = 0; ///< metres ahead of the camera
    /// Degrees clockwise that keep a tag upright along `up`; nothing when the top is out of the camera's sight, where
    /// a tag had best keep the turn that it had.
    std::optional<float> rotation;
};

/// The spot of `node` as drawn this frame, between its last two fixed steps, so that a tag never trails its car.
/// Nothing when the node is behind the camera, nearer than its near clip or farther than `farthest` metres. `up` is
/// the world's direction that the tag stands along, such as the road's normal under a car.
std::optional<ScreenSpot> FindScreenSpot(const Camera& camera, const Node& node, Vec3 up, float farthest);

} // namespace ribbon
