/*
 * Maps progress through the easing functions of glm, whose experimental header needs the define
 * before it. InQuad, for instance, turns 0.5 into 0.25.
 */
#include "engine/math/Ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace ribbon {

float Eased(Ease ease, float t) {
    // The ends are answered here, which makes them exact and keeps glm's functions within the 0 to
    // 1 they are defined for.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return glm::quadraticEaseIn(t);
        case Ease::OutQuad: return glm::quadraticEaseOut(t);
        case Ease::InOutQuad: return glm::quadraticEaseInOut(t);
        case Ease::InCubic: return glm::cubicEaseIn(t);
        case Ease::OutCubic: return glm::cubicEaseOut(t);
        case Ease::InOutCubic: return glm::cubicEaseInOut(t);
        case Ease::InSine: return glm::sineEaseIn(t);
        case Ease::OutSine: return glm::sineEaseOut(t);
        case Ease::InOutSine: return glm::sineEaseInOut(t);
        case Ease::InBack: return glm::backEaseIn(t);
        case Ease::OutBack: return glm::backEaseOut(t);
        case Ease::InOutBack: return glm::backEaseInOut(t);
        case Ease::OutBounce: return glm::bounceEaseOut(t);
        case Ease::OutElastic: return glm::elasticEaseOut(t);
    }
    // Reached only by a value that is none of the enumerators; it then acts as Linear.
    return t;
}

} // namespace ribbon
