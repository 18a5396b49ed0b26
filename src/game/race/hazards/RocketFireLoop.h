#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace ribbon {

/// A rocket that lifts off from its pad, climbs out of sight, and is back on the pad a moment later for the next
/// launch, for as long as the race lasts.
class RocketFireLoop : public Component {
public:
    RocketFireLoop(Node& node, Node& rocket, Vec3 posStart, Vec3 posEnd)
        : Component(node), rocket(rocket), posStart(posStart), posEnd(posEnd) {}

    static constexpr float kClimbSeconds = 2;
    std::function<void()> onLaunch; ///< for its sound and smoke

private:
    void Start() override { Launch(); }
    void Launch();

    Node& rocket;
    Vec3 posStart; ///< metres, in the rocket's parent's frame
    Vec3 posEnd;
};

} // namespace ribbon
