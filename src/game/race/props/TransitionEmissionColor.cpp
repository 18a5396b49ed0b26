/*
 * Gives each surface its own material, then sets the glow of them all every frame from the game
 * clock.
 */
#include "game/race/props/TransitionEmissionColor.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/time/FrameClock.h"

namespace ribbon {

TransitionEmissionColor::TransitionEmissionColor(Node& node, const std::vector<MeshRenderer*>& renderers, Color glow,
                                                 float duration, float durationdivision)
    : Component(node), glow(glow), duration(duration), durationdivision(durationdivision) {
    for (MeshRenderer* renderer : renderers) {
        for (Surface& surface : renderer->surfaces) {
            // A copy, so that other users of the original material do not pulse too. The surface
            // and the list share it, which lets Update reach it.
            auto own = std::make_shared<Material>(*surface.material);
            surface.material = own;
            material.push_back(std::move(own));
        }
    }
}

float TransitionEmissionColor::BrightnessAt(double seconds) const {
    // The clock runs up to `duration` and back. With a duration of 3 and a division of 1, 0.5 s
    // gives 0.5 and half the glow, 3 s gives 3 and none, and 5.5 s gives 0.5 again.
    const double pingPong = duration - std::abs(std::fmod(seconds, 2.0 * duration) - duration);
    const float v = std::clamp(float(pingPong) / durationdivision, 0.f, 1.f);
    return 1 - v;
}

void TransitionEmissionColor::Update() {
    const float brightness = BrightnessAt(Clock().Now());
    const Color emissive{glow.r * brightness, glow.g * brightness, glow.b * brightness, 1};
    for (const auto& shared : material) shared->emissive = emissive;
}

} // namespace ribbon
