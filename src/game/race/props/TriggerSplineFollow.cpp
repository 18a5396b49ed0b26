/*
 * Stops the follower on enable, and on the player's entry puts it back to 0 before letting it move
 * again.
 */
#include "game/race/props/TriggerSplineFollow.h"

#include "engine/spline/SplineFollower.h"
#include "game/race/props/PropTrigger.h"

namespace ribbon {

void TriggerSplineFollow::OnEnable() {
    splineFollower.follow = false;
}

void TriggerSplineFollow::OnTriggerEnter(Collider& other) {
    if (!IsPlayerCar(other) || (isActiveOnce && isActive)) return;
    isActive = true;
    splineFollower.Restart(0);
    splineFollower.follow = true;
}

} // namespace ribbon
