#pragma once

#include "engine/core/Enum.h"

namespace ribbon {

/// The ten things that the daily quests count. The names are keys of the stored day.
RIBBON_ENUM(Quest, Nitro, UpgradeCar, FirstPlace, Race, RewardAds, CrashEnemy, CrashObstacle, MiniNitro, SuperKart,
            DestroyTank);

} // namespace ribbon
