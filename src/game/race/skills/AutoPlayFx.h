#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace ribbon {

class ParticleEffect;

/// An effect that shows itself for a while and goes again: a shield's flash. Its time runs on in a pause.
class AutoPlayFx : public Component {
public:
    /// `timeDone` is the seconds that it stays shown.
    AutoPlayFx(Node& node, ParticleEffect& fx, float timeDone) : Component(node), fx(fx), timeDone(timeDone) {}

    /// Shows it afresh at that place below its parent.
    void Play(Vec3 localPosition);

    ParticleEffect& fx;
    float timeDone;

private:
    Tween _tweenHide;
};

} // namespace ribbon
