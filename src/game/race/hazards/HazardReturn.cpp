/*
 * Brings a smashed part back by polling: Smashed waits once, then TryReturn asks MayReturn and
 * tries again later for as long as the answer is no.
 */
#include "game/race/hazards/HazardReturn.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/race/RaceTags.h"
#include "game/race/props/PropSight.h"

namespace ribbon {

void HazardReturn::Smashed(Node& part) {
    if (onSmashed) return onSmashed(part);
    After(timeGone, [this, &part] { TryReturn(part); });
}

void HazardReturn::TryReturn(Node& part) {
    // A part that is already back on ends the retries.
    if (part.IsActive()) return;
    if (!MayReturn(part)) {
        After(timeRetry, [this, &part] { TryReturn(part); });
        return;
    }
    part.SetActive(true);
}

// Every collider must pass, and a part without any may return at once.
bool HazardReturn::MayReturn(const Node& part) const {
    for (const Collider* collider : part.FindAll<Collider>()) {
        const Vec3 half = collider->HalfExtents();
        const Vec3 center = collider->Center();
        const Quat rotation = collider->Rotation();
        // Seen from nowhere: neither its middle nor any corner of its box is in the picture.
        if (IsInView(center)) return false;
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the number pick the signs: corner 5 gives (1, -1, 1).
            const Vec3 sign{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
            if (IsInView(center + rotation * (half * sign))) return false;
        }
        // A half extent of 1 becomes 7 with the default clearance.
        const OrientedBox around{center, half + Vec3(clearance), rotation};
        if (!Physics().BoxCast(around, 0, MaskOf(RaceLayer::Car)).empty()) return false;
    }
    return true;
}

} // namespace ribbon
