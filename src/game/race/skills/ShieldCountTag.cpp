#include "game/race/skills/ShieldCountTag.h"

#include "engine/graphics/Camera.h"
#include "game/race/camera/ScreenSpot.h"
#include "game/race/car/CarController.h"
#include "game/race/rivals/UINameTags.h"
#include "game/race/skills/ShieldController.h"

namespace ribbon {
namespace {

/// Metres from the camera beyond which the count is not drawn; the chase camera keeps the player's car far nearer.
constexpr float kFarthest = 60;
/// Where the count stands on the bubble's node, in metres: on the top of the bubble as its effect draws it, a little
/// toward the back, which faces the chase camera.
const Vec3 kOnTheBubble{0, 2.0f, -0.6f};

} // namespace

ShieldCountTag::ShieldCountTag(Node& node, const CarController& car, UINameTags& tags, const Camera& camera)
    : Component(node),
      car(car),
      tags(tags),
      camera(camera),
      objTextShield(tags.objTextShield),
      txtShield(tags.txtShield) {
    objTextShield.SetActive(false);
}

void ShieldCountTag::SetNumber(int count) {
    txtShield.SetNumber(count);
}

void ShieldCountTag::LateUpdate() {
    objTextShield.SetActive(shown && Camera::Main() == &camera && tags.IsHudShown() && Place());
}

void ShieldCountTag::OnDisable() {
    objTextShield.SetActive(false);
}

bool ShieldCountTag::Place() {
    const std::optional<ScreenSpot> spot = FindScreenSpot(camera, GetNode(), car.roadNormal, kFarthest);
    if (!spot) return false;
    objTextShield.Set("x", spot->at.x);
    objTextShield.Set("y", spot->at.y);
    if (spot->rotation) objTextShield.SetRotation(*spot->rotation);
    return true;
}

void AddShieldCount(CarController& player, UINameTags& tags, const Camera& camera) {
    ShieldController& shield = *player.shieldController;
    // A child of the bubble, so that it grows and shrinks with it.
    Node& node = shield.GetNode().AddChild("ShieldCount", kOnTheBubble);
    shield.countTag = &node.Add<ShieldCountTag>(player, tags, camera);
}

} // namespace ribbon
