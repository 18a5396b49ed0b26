#pragma once

#include "engine/scene/Component.h"

namespace ribbon {

/// Carries the race's ears. They ride on the player's car, so that its engine is heard the same wherever the camera
/// swings, and stay where it was wrecked until it comes back.
class AudioListenPos : public Component {
public:
    explicit AudioListenPos(Node& node);

    /// Puts the ears on `trs`, at its origin and turned as it is.
    void Init(Node& trs);
    /// Leaves the ears where they are in the world.
    void CallDie();
};

} // namespace ribbon
