#include "game/race/rivals/NameTagControl.h"

#include "engine/graphics/Camera.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/Pointer.h"
#include "game/core/FloatRange.h"
#include "game/race/car/CarController.h"
#include "game/race/rivals/UINameTags.h"

namespace ribbon {
namespace {

/// Metres from the camera at which a tag has the size that its view gives it; nearer it grows, farther it shrinks, but
/// never so far that its name cannot be read: the view's name is 36 units high, and no text is under 30.
constexpr float kNaturalDepth = 20;
const FloatRange kScales{30.f / 36, 1.15f};
/// Metres from the camera beyond which a tag fades out, and where it has gone.
const FloatRange kFade{90, 130};
/// How far up the road's normal the tag's own up reaches, in metres, to find which way is up on the screen.
constexpr float kUpReach = 1;

struct OnScreen {
    Vec2 at{0};      ///< shares of the width from the left and of the height from the top
    float depth = 0; ///< metres ahead of the camera
    bool ahead = false;
};

OnScreen Project(const Mat4& eyeToClip, const Mat4& cameraPose, Vec3 point) {
    const Vec3 eye(cameraPose[3]);
    const Vec3 forward = Normalized(Vec3(cameraPose[2]));
    const Vec4 clip = eyeToClip * Vec4(point - eye, 1);
    OnScreen seen{.depth = glm::dot(point - eye, forward)};
    if (clip.w <= 1e-3f) return seen;
    seen.ahead = true;
    seen.at = {(clip.x / clip.w + 1) / 2, (1 - clip.y / clip.w) / 2};
    return seen;
}

} // namespace

NameTagControl::NameTagControl(Node& node, CarController& carController, const UINameTags& tags, NameTag& tag,
                               const Camera& camera)
    : Component(node), carController(carController), tag(tag), tags(tags), camera(camera) {
    tag.SetActive(false);
}

void NameTagControl::SetValue(const std::string& name, const std::string& spr) {
    tag.sprFlag.SetSource(spr);
    tag.txt.SetPlainText(name);
}

void NameTagControl::LateUpdate() {
    tag.SetActive(shown && Camera::Main() == &camera && tags.IsHudShown() && Place());
}

void NameTagControl::OnDisable() {
    tag.SetActive(false);
}

bool NameTagControl::Place() {
    // Where the frame draws them, between their last two fixed steps, so that the tag never trails its car.
    const float fraction = Clock().StepFraction();
    const Mat4 cameraPose = camera.GetNode().DrawMatrix(fraction);
    glm::mat3 axes;
    for (int i = 0; i < 3; ++i) axes[i] = Normalized(Vec3(cameraPose[i]));
    const Vec2 pixels = Input().ScreenSize();
    const Mat4 eyeToClip = camera.Projection(pixels.x / std::max(pixels.y, 1.f)) * Mat4(glm::transpose(axes));

    const Vec3 foot(GetNode().DrawMatrix(fraction)[3]);
    const OnScreen seen = Project(eyeToClip, cameraPose, foot);
    if (!seen.ahead || seen.depth >= kFade.max || seen.depth < camera.nearClip) return false;
    const OnScreen head = Project(eyeToClip, cameraPose, foot + carController.roadNormal * kUpReach);

    tag.Set("x", seen.at.x);
    tag.Set("y", seen.at.y);
    tag.Set("depth", seen.depth);
    tag.SetScale(kScales.Clamp(kNaturalDepth / seen.depth));
    tag.SetAlpha(1 - Clamp01(kFade.GetInverseLerpValue(seen.depth)));
    if (head.ahead) {
        // Screen y runs down; an upright tag has its head straight above its foot.
        const Vec2 up = (head.at - seen.at) * pixels;
        tag.SetRotation(glm::degrees(std::atan2(up.x, -up.y)));
    }
    return true;
}

} // namespace ribbon
