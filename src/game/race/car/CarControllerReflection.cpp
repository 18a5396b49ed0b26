// The player's paint mirrors a picture of bright sky and skyline that streams over the body at the car's speed and
// leans into its turns, so that the car seems to race past something even where the world around it is bare. Only the
// player's car does it: it is the one car always near enough to see it.
#include "art/cars/ReflectionPicture.h"
#include "game/cars/CarBody.h"
#include "game/race/car/CarController.h"
#include "game/race/car/CarMovementParameters.h"

namespace ribbon {
namespace {

constexpr float kScrollPerKmPerHour = 1.f / 10000; ///< texture widths a step for each km/h
constexpr float kMostScroll = 0.01f;               ///< texture widths a step, reached at 100 km/h

} // namespace

void CarController::SetMaterialCar() {
    CarBody* body = objBody.Get();
    if (!isPlayer || !body || !body->Paint()) return;
    // A copy, so that rivals in the same skin, the garage and the pictures keep the plain paint.
    curMaterial = std::make_shared<Material>(*body->Paint());
    curMaterial->reflection = art::ReflectionPicture();
    curMaterial->reflectionOffset = vectorReflectOffset;
    curMaterial->isUseReflectTexture = isFakeReflection;
    body->SetPaint(curMaterial);
}

void CarController::SetActiveFakeReflection(bool isShow) {
    if (!isPlayer) return;
    isFakeReflection = isShow;
    if (curMaterial) curMaterial->isUseReflectTexture = isFakeReflection;
}

void CarController::ChangeMaterialReflection() {
    if (!curMaterial || objBody.Get() == nullptr || objBody->Paint() != curMaterial) SetMaterialCar();
    if (!curMaterial) return;
    const CarMovementParameters& handling = Handling();
    const float turn = SignedAngle(curentSameple.forward, targetForward, roadNormal);
    const float lean = handling.angleScaleMaterialClamp.Lerp(handling.angleMaterialClamp.GetInverseLerpValue(turn));
    const Vec3 along = glm::angleAxis(glm::radians(lean), kForward) * kUp;
    const float step = std::min(speedKmPerHour * kScrollPerKmPerHour, kMostScroll) / glm::length(along);
    vectorReflectOffset.x += along.x * step;
    vectorReflectOffset.y -= along.y * step;
    // Kept within one width, where a float holds the place finely; the picture repeats, so nothing shows of it.
    vectorReflectOffset = glm::fract(vectorReflectOffset);
    curMaterial->reflectionOffset = vectorReflectOffset;
}

} // namespace ribbon
