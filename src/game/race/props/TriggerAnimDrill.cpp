/*
 * Shows the drill on the player's first contact, then switches the trigger's own node off; the
 * flag stops any further contact.
 */
#include "game/race/props/TriggerAnimDrill.h"
#include "engine/scene/Node.h"

#include "game/race/props/PlayAnimShowDrill.h"
#include "game/race/props/PropTrigger.h"

namespace ribbon {

void TriggerAnimDrill::OnTriggerEnter(Collider& other) {
    if (isTrigger || !IsPlayerCar(other)) return;
    isTrigger = true;
    animDrill.Show();
    GetNode().SetActive(false);
}

} // namespace ribbon
