#include "game/race/rivals/NameTagControl.h"

#include "engine/graphics/Camera.h"
#include "game/core/FloatRange.h"
#include "game/race/camera/ScreenSpot.h"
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
    const std::optional<ScreenSpot> spot = FindScreenSpot(camera, GetNode(), carController.roadNormal, kFade.max);
    if (!spot) return false;
    tag.Set("x", spot->at.x);
    tag.Set("y", spot->at.y);
    tag.Set("depth", spot->depth);
    tag.SetScale(kScales.Clamp(kNaturalDepth / spot->depth));
    tag.SetAlpha(1 - Clamp01(kFade.GetInverseLerpValue(spot->depth)));
    if (spot->rotation) tag.SetRotation(*spot->rotation);
    return true;
}

} // namespace ribbon
