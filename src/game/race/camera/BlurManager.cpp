/*
 * Turns the player's speed into blur width and strength once a frame and writes them straight into
 * the camera. While a player is set, LateUpdate overwrites whatever SetMat was last given from
 * outside.
 */
#include "game/race/camera/BlurManager.h"

#include "engine/data/Resources.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/Pointer.h"
#include "game/race/car/CarController.h"

namespace ribbon {
namespace {

const Vec3 kCarMiddle{0, 0.7f, 0}; ///< metres, in the car's own frame

} // namespace

void BlurManager::Ranges::Describe(Fields& fields) {
    fields.Required("widthBlur", widthBlur)
        .Required("speedWidthBlur", speedWidthBlur)
        .Required("strengthBlur", strengthBlur)
        .Required("speedStrengthBlur", speedStrengthBlur);
}

BlurManager::BlurManager(Node& node, Camera& m) : Component(node), ranges(Content().Load<Ranges>("Race/Blur")), m(m) {}

void BlurManager::SetMat(float w, float s) {
    m.blurWidth = w;
    m.blurStrength = s;
}

void BlurManager::Start() {
    SetMat(0, 0);
}

void BlurManager::LateUpdate() {
    if (!player) return;
    // Returns before FocusOn, as there is no blur left to centre.
    if (player->isDie || player->isWin) return SetMat(0, 0);
    const float speed = player->speedKmPerHour;
    SetMat(ranges.widthBlur.LerpRelativeToOtherRange(ranges.speedWidthBlur, speed),
           ranges.strengthBlur.LerpRelativeToOtherRange(ranges.speedStrengthBlur, speed));
    FocusOn(m, player->GetNode());
}

void BlurManager::FocusOn(Camera& m, const Node& car) {
    const Vec2 screen = Input().ScreenSize();
    // Uses the car's drawn place between two fixed steps; its place at the last step would make
    // the focus jitter against the picture.
    const Vec3 middle = TransformPoint(car.DrawMatrix(Clock().StepFraction()), kCarMiddle);
    // Without a place in the picture, the last focus stays.
    if (const auto place = m.PlaceInPicture(middle, screen.x / screen.y)) m.blurFocus = *place;
}

} // namespace ribbon
