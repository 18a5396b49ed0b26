#pragma once

#include <string>
#include <vector>

#include "engine/math/Curve.h"

namespace ribbon {

class Fields;

/// How a car sounds, from content/Race/EngineSound: the clips of its four looping engine layers and of its one-shots,
/// and the volume and pitch of each layer over the speed ratio, the car's speed over its top speed (above 1 under
/// nitro). Clip names are the resource paths of sounds.
struct EngineSoundParameters {
    struct Clips {
        std::string idle, low, mid, high;
        std::vector<std::string> tire, hit; ///< one of each drawn for every screech or knock
        std::string explosion, onGround, nitroStart;
        std::string shield, shieldBreak, freeze, thaw, rocketHit; ///< the kart skills, as they meet the car

        void Describe(Fields& fields);
    };

    Clips clips;
    Curve volunmIdleCurve;
    Curve pitchLowCurve, volunmLowCurve;
    Curve pitchMidCurve, volunmMidCurve;
    Curve pitchHighCurve, volunmHighCurve;
    Curve volunmTireCurve;           ///< a screech's fade, over twice the seconds since it began
    float pitchMultiplier = 1;       ///< of the low, mid and high layers
    float optimisationLevel = 0.01f; ///< below this volume a layer is silent

    void Describe(Fields& fields);
};

} // namespace ribbon
