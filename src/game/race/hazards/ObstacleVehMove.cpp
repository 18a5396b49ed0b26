/*
 * Drives a vehicle by easing its position between two points. MoveTo records the course,
 * FixedUpdate advances along it and destroys the node on arrival, and Velocity derives the present
 * speed from the same ease. The wheels turn apart from this, in Update.
 */
#include "game/race/hazards/ObstacleVehMove.h"

#include "engine/math/Ease.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Motion.h"
#include "engine/time/FrameClock.h"

namespace ribbon {

void ObstacleVehMove::MoveTo(Vec3 target, float duration) {
    // The drive begins wherever the node stands at this call, so it has to be placed first.
    from = GetNode().Position();
    to = target;
    seconds = duration;
    elapsed = 0;
    moving = true;
}

Vec3 ObstacleVehMove::Velocity() const {
    if (!moving || seconds <= 0) return Vec3(0);
    // The slope of the ease at this moment, by a small difference.
    const float t = elapsed / seconds;
    const float step = 0.01f;
    const float rate = (Eased(kDefaultEase, std::min(1.f, t + step)) - Eased(kDefaultEase, t)) / step;
    // Dividing by the duration turns the rate from per unit of t to per second: a rate of 1 over
    // 30 metres in 3 seconds is 10 metres a second.
    return (to - from) * rate / seconds;
}

void ObstacleVehMove::DestroyVeh() {
    GetNode().Destroy();
}

void ObstacleVehMove::FixedUpdate() {
    if (!moving) return;
    elapsed = std::min(seconds, elapsed + FrameClock::kFixedStep);
    // A zero duration counts as finished, which avoids a division by zero and arrives on the first
    // step.
    GetNode().SetPosition(glm::mix(from, to, Eased(kDefaultEase, seconds > 0 ? elapsed / seconds : 1.f)));
    if (elapsed >= seconds) {
        moving = false;
        DestroyVeh();
    }
}

void ObstacleVehMove::Update() {
    const Quat turn = glm::angleAxis(glm::radians(speed), kForward);
    for (Node* wheel : {wheelTrs_1, wheelTrs_2, wheelTrs_3, wheelTrs_4}) {
        if (wheel) wheel->SetLocalRotation(wheel->LocalRotation() * turn);
    }
}

} // namespace ribbon
