/*
 * Gathers from the camera, the clock and the stage what a frame's painters need, and answers what
 * is in sight. The constructor takes the pose first, then the matrix round the eye, and from that
 * the six planes against which the tests measure, so positions must be given from the eye.
 */
#include "render/View.h"

#include "engine/graphics/Stage.h"
#include "engine/scene/Scene.h"
#include "engine/time/FrameClock.h"

namespace ribbon::render {

View::View(const Camera& camera, int width, int height)
    : stepFraction(Clock().StepFraction()),
      time(Clock().Now()),
      size(width, height),
      depthRange(camera.nearClip, camera.farClip) {
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const Node& node = camera.GetNode();
    const Stage* above = node.FindAbove<Stage>();
    // Without a stage above the camera the whole scene is shown, in a default environment.
    stage = above ? &above->GetNode() : &node.GetScene().Root();
    if (above) environment = above->environment;

    const Mat4 pose = node.DrawMatrix(stepFraction);
    eye = Vec3(pose[3]);
    for (int i = 0; i < 3; ++i) axes[i] = glm::normalize(Vec3(pose[i]));
    const Mat4 projection = camera.Projection(aspect);
    // The axes have length 1 and stand at right angles, so their transpose is their inverse.
    eyeToClip = projection * Mat4(glm::transpose(axes));
    pixelsPerRadian = projection[1][1] * static_cast<float>(height) / 2;

    const Mat4 rows = glm::transpose(eyeToClip);
    for (int i = 0; i < 3; ++i) {
        // Clip space keeps -w <= x <= w, which gives the planes w + x >= 0 and w - x >= 0; the
        // opposite of side i is thus i + 3.
        planes[i] = rows[3] + rows[i];
        planes[i + 3] = rows[3] - rows[i];
    }
    // With normals of length 1 the tests below yield metres.
    for (Vec4& plane : planes) plane /= glm::length(Vec3(plane));
}

bool View::Sees(const Bounds& box, const Mat4& model) const {
    const Vec3 centre = TransformPoint(model, box.Center()) - eye;
    const Vec3 half = box.Size() * 0.5f;
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        const Vec3 normal(plane);
        // How far the placed box extends along the normal: its half sizes, each weighted by how
        // much its axis points that way.
        const float reach = glm::dot(glm::abs(normal * glm::mat3(model)), half);
        return glm::dot(normal, centre) + plane.w + reach >= 0;
    });
}

bool View::SeesDirection(Vec3 direction, float reach) const {
    // The four planes at the sides pass through the eye, so a ball 1 m out tells of all that lies beyond it; the near
    // and far planes do not bound the sky.
    return std::ranges::all_of(std::array{0, 1, 3, 4}, [&](int side) {
        return glm::dot(Vec3(planes[side]), direction) + planes[side].w >= -reach;
    });
}

float View::PixelsAcross(float radius, float distance) const {
    // Capped at 2 radians' worth of pixels once the eye is inside the ball, which also avoids
    // dividing by a distance of 0.
    return 2 * radius / std::max(distance, radius) * pixelsPerRadian;
}

bool View::Sees(Vec3 fromEye, float radius) const {
    return std::ranges::all_of(planes, [&](const Vec4& plane) { return glm::dot(plane, Vec4(fromEye, 1)) >= -radius; });
}

} // namespace ribbon::render
