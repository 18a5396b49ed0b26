/*
 * Shows an effect for `timeDone` seconds, counted again from each call.
 */
#include "game/race/skills/AutoPlayFx.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Node.h"

namespace ribbon {

void AutoPlayFx::Play(Vec3 localPosition) {
    GetNode().SetActive(true);
    // A hide still pending from an earlier Play must not cut this one short.
    _tweenHide.Stop();
    _tweenHide = AfterUnscaled(timeDone, [this] {
        fx.Stop();
        GetNode().SetActive(false);
    });
    fx.Restart();
    GetNode().SetLocalPosition(localPosition);
}

} // namespace ribbon
