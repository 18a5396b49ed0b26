/*
 * Runs the stored action for the first race car, rivals included, and ignores later contacts.
 */
#include "game/race/props/PropCue.h"

#include "game/race/props/PropTrigger.h"

namespace ribbon {

void PropCue::OnTriggerEnter(Collider& other) {
    if (given || !CarOf(other)) return;
    given = true;
    cue();
}

} // namespace ribbon
