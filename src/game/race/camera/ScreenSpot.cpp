#include "game/race/camera/ScreenSpot.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Node.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/Pointer.h"

namespace ribbon {
namespace {

/// How far along `up` the tag's own top reaches, in metres, to find which way is up on the screen.
constexpr float kUpReach = 1;

struct Projected {
    Vec2 at{0};
    float depth = 0;
    bool ahead = false;
};

Projected Project(const Mat4& eyeToClip, const Mat4& cameraPose, Vec3 point) {
    const Vec3 eye(cameraPose[3]);
    const Vec3 forward = Normalized(Vec3(cameraPose[2]));
    const Vec4 clip = eyeToClip * Vec4(point - eye, 1);
    Projected seen{.depth = glm::dot(point - eye, forward)};
    if (clip.w <= 1e-3f) return seen;
    seen.ahead = true;
    seen.at = {(clip.x / clip.w + 1) / 2, (1 - clip.y / clip.w) / 2};
    return seen;
}

} // namespace

std::optional<ScreenSpot> FindScreenSpot(const Camera& camera, const Node& node, Vec3 up, float farthest) {
    const float fraction = Clock().StepFraction();
    const Mat4 cameraPose = camera.GetNode().DrawMatrix(fraction);
    glm::mat3 axes;
    for (int i = 0; i < 3; ++i) axes[i] = Normalized(Vec3(cameraPose[i]));
    const Vec2 pixels = Input().ScreenSize();
    const Mat4 eyeToClip = camera.Projection(pixels.x / std::max(pixels.y, 1.f)) * Mat4(glm::transpose(axes));

    const Vec3 foot(node.DrawMatrix(fraction)[3]);
    const Projected seen = Project(eyeToClip, cameraPose, foot);
    if (!seen.ahead || seen.depth >= farthest || seen.depth < camera.nearClip) return std::nullopt;
    ScreenSpot spot{.at = seen.at, .depth = seen.depth};
    if (const Projected head = Project(eyeToClip, cameraPose, foot + up * kUpReach); head.ahead) {
        // Screen y runs down; an upright tag has its head straight above its foot.
        const Vec2 rise = (head.at - seen.at) * pixels;
        spot.rotation = glm::degrees(std::atan2(rise.x, -rise.y));
    }
    return spot;
}

} // namespace ribbon
