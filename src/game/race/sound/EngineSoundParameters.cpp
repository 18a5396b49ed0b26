/*
 * Ties the engine sound settings to the keys of their data, with the clip paths in a group of
 * their own under "clips".
 */
#include "game/race/sound/EngineSoundParameters.h"

#include "engine/data/Json.h"

namespace ribbon {

void EngineSoundParameters::Clips::Describe(Fields& fields) {
    fields.Required("idle", idle).Required("low", low).Required("mid", mid).Required("high", high);
    fields.Required("tire", tire).Required("hit", hit);
    fields.Required("explosion", explosion).Required("onGround", onGround).Required("nitroStart", nitroStart);
    // Unlike the others, these are not marked as required. Where the loader finds no clip for one,
    // PlaySkill does nothing.
    fields("shield", shield)("shieldBreak", shieldBreak)("freeze", freeze)("thaw", thaw)("rocketHit", rocketHit);
}

void EngineSoundParameters::Describe(Fields& fields) {
    // The keys repeat the members' spelling, "volunm" included, so renaming one here means
    // renaming it in the data too.
    fields.Required("clips", clips)
        .Required("volunmIdleCurve", volunmIdleCurve)
        .Required("pitchLowCurve", pitchLowCurve)
        .Required("volunmLowCurve", volunmLowCurve)
        .Required("pitchMidCurve", pitchMidCurve)
        .Required("volunmMidCurve", volunmMidCurve)
        .Required("pitchHighCurve", pitchHighCurve)
        .Required("volunmHighCurve", volunmHighCurve)
        .Required("volunmTireCurve", volunmTireCurve)
        .Required("pitchMultiplier", pitchMultiplier)
        .Required("optimisationLevel", optimisationLevel);
}

} // namespace ribbon
