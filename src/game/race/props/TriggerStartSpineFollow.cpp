/*
 * Stops a group of followers on enable and releases them together on the player's entry, without a
 * restart, so they keep their spacing.
 */
#include "game/race/props/TriggerStartSpineFollow.h"

#include "engine/spline/SplineFollower.h"
#include "game/race/props/PropTrigger.h"

namespace ribbon {

void TriggerStartSpineFollow::OnEnable() {
    for (SplineFollower* follower : splineFollower) follower->follow = false;
}

void TriggerStartSpineFollow::OnTriggerEnter(Collider& other) {
    if (_isActive || !IsPlayerCar(other)) return;
    _isActive = true;
    for (SplineFollower* follower : splineFollower) follower->follow = true;
}

} // namespace ribbon
