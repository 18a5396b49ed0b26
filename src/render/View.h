#pragma once

#include <array>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Environment.h"
#include "engine/math/Bounds.h"

namespace ribbon::render {

/// What a camera looks at in one frame: its stage, its pose between the fixed steps and the space that it sees.
class View {
public:
    View(const Camera& camera, int width, int height);

    /// How many pixels a ball spans in the picture, seen from the eye at some distance. Near the edges of a wide view
    /// it is somewhat more.
    float PixelsAcross(float radius, float distance) const;

    /// Whether any of a box, placed by `model`, may be in the picture.
    bool Sees(const Bounds& box, const Mat4& model) const;
    /// The same of a ball, placed from the eye.
    bool Sees(Vec3 fromEye, float radius) const;
    /// Whether any direction from the eye that ends within `reach` of the end of `direction`, of length 1, is in the
    /// picture: for what lies at no distance, such as the sky.
    bool SeesDirection(Vec3 direction, float reach) const;

    const Node* stage;
    Environment environment;
    float stepFraction;
    double time;    ///< game time, seconds
    Vec3 eye;       ///< where the camera is
    glm::mat3 axes; ///< its right, up and forward
    /// From the world, moved so that the eye is its origin, to clip space. Leaving the eye's place out of it keeps
    /// what is near the camera from trembling kilometres down a track.
    Mat4 eyeToClip;
    glm::ivec2 size; ///< of the picture, pixels
    Vec2 depthRange; ///< metres along the view at which the picture begins and ends

private:
    float pixelsPerRadian;      ///< at the middle of the picture, up and down
    std::array<Vec4, 6> planes; ///< round the eye, facing inward
};

} // namespace ribbon::render
