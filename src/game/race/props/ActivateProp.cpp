/*
 * Passes a touched trigger on to the prop component that FindAbove finds from its node, chosen by
 * the trigger's tag. A tag that matches none of the four does nothing.
 */
#include "game/race/props/ActivateProp.h"

#include "engine/scene/Node.h"
#include "game/race/RaceTags.h"
#include "game/race/props/ActiveAnimController.h"
#include "game/race/props/ActiveAnimDelay.h"
#include "game/race/props/ActiveEffectController.h"
#include "game/race/tank/DestroyTankCtrl.h"
#include "game/race/tank/WeaponCollect.h"

namespace ribbon {

void ActivateProp(Node& prop, std::string_view tag) {
    if (tag == RaceTag::ActiveAnim) {
        if (auto* anim = prop.FindAbove<ActiveAnimController>()) anim->Active();
    } else if (tag == RaceTag::ActiveAnimDelay) {
        if (auto* row = prop.FindAbove<ActiveAnimDelay>()) row->Active();
    } else if (tag == RaceTag::ActiveEffect) {
        if (auto* effect = prop.FindAbove<ActiveEffectController>()) effect->Active();
    } else if (tag == RaceTag::WeaponCollect) {
        auto* pickup = prop.FindAbove<WeaponCollect>();
        // A pickup that is already taken stops here, so neither it nor the turret hears of the
        // touch.
        if (!pickup || pickup->IsTaken()) return;
        pickup->OnReceive();
        // Without a turret the pickup is still received; only the hand-over is skipped.
        if (DestroyTankCtrl* turret = DestroyTankCtrl::Instance()) turret->CollectWeapon(*pickup);
    }
}

} // namespace ribbon
