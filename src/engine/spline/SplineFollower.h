#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/spline/Spline.h"

namespace ribbon {

/// Carries its node along a spline at a steady speed, in fixed steps, facing the way it goes.
class SplineFollower : public Component {
public:
    explicit SplineFollower(Node& node, Spline spline = {});

    const Spline& GetSpline() const { return spline; }
    void SetSpline(Spline value) { spline = std::move(value); }

    double Percent() const { return percent; }
    /// Puts the node at that place at once.
    void Restart(double startPercent = 0);

    bool follow = true;
    float followSpeed = 10; ///< metres a second
    int direction = 1;      ///< 1 toward the end, -1 toward the beginning
    Vec2 offset{0};         ///< metres to the right of the line and above it

    /// Raised once on arrival; the follower then waits there.
    Signal<> onEndReached;
    Signal<> onBeginningReached;

private:
    void FixedUpdate() override;
    void Place();

    Spline spline;
    double percent = 0;
};

} // namespace ribbon
