#pragma once

#include "engine/scene/Component.h"

namespace ribbon {

class SplineFollower;

/// Keeps something going round its path for ever: when it gets to the end it jumps back to the start, but only while
/// neither it nor the start is in view, so that no one sees it jump. Until then it waits where it came to rest.
class LoopSplineFollow : public Component {
public:
    LoopSplineFollow(Node& node, SplineFollower& splineFollower);

private:
    void Arrived();
    void TryLater();

    SplineFollower& splineFollower;
    int direction; ///< 1 forward, -1 backward
    Tween _tweenDelay;
};

} // namespace ribbon
