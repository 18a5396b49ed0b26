#pragma once

#include "engine/scene/Node.h"
#include "engine/time/FrameClock.h"

namespace ribbon {

/// A steady turn of its own node, in fixed steps, for what only shows that a hazard is live: beacons, fans, wheels at
/// rest.
class SimpleRotation : public Component {
public:
    using Component::Component;

    Vec3 axis{0, 1, 0}; ///< in its own frame
    float speed = 180;  ///< degrees a second

private:
    void FixedUpdate() override {
        const float degrees = speed * FrameClock::kFixedStep;
        GetNode().SetLocalRotation(GetNode().LocalRotation() *
                                   glm::angleAxis(glm::radians(degrees), glm::normalize(axis)));
    }
};

} // namespace ribbon
