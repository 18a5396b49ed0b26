#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"

namespace ribbon {

class MeshRenderer;

/// Makes a sign's light breathe: its glow fades out over `durationdivision` seconds of game time, stays dark while the
/// clock runs up to `duration` and back, and returns, over and over. It runs on the game clock alone, so two signs
/// with the same settings pulse together.
class TransitionEmissionColor : public Component {
public:
    /// The renderers get materials of their own, whose glow is `glow` at its brightest.
    TransitionEmissionColor(Node& node, const std::vector<MeshRenderer*>& renderers, Color glow, float duration,
                            float durationdivision);

    /// 1 for the full glow, 0 for none, at that many seconds of game time.
    float BrightnessAt(double seconds) const;

private:
    void Update() override;

    std::vector<std::shared_ptr<Material>> material;
    Color glow;
    float duration;         ///< seconds of the rise of the clock, and of its fall
    float durationdivision; ///< seconds of that over which the glow fades
};

} // namespace ribbon
