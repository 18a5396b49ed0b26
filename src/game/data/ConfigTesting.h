#pragma once

#include "engine/data/Json.h"

namespace ribbon {

/// Switches that the remote configuration may turn to try out variants of the game.
struct ConfigTesting {
    bool isShowCountDown = false;     ///< 3-2-1 before a nitro that an ad has granted
    bool isUseNitro = true;           ///< that nitro fires at once
    int levelShowGarageUpdate = 3;    ///< the opened stage above which Play leads through the garage
    bool isShieldWhenRespawn = true;  ///< a respawned car is shielded
    float timeShieldWhenRespawn = 3;  ///< seconds
    int levelShowImmersiveInGame = 3; ///< the opened stage from which a race shows its native ad

    void Describe(Fields& fields) {
        fields("IsShowCountDown", isShowCountDown)("IsUseNitro", isUseNitro);
        fields("LevelShowGarageUpdate", levelShowGarageUpdate);
        fields("IsShieldWhenRespawn", isShieldWhenRespawn)("TimeShieldWhenRespawn", timeShieldWhenRespawn);
        fields("LevelShowImmersiveInGame", levelShowImmersiveInGame);
    }
};

} // namespace ribbon
