#pragma once

#include "engine/core/Enum.h"

namespace ribbon {

/// The themes of maps. The names are keys of the stored progress.
RIBBON_ENUM(MapType, City_Building, Green_Track, Egypt_Track, Halloween_Track, Snow_Track, Neon_Track, Nature_Track,
            Airport_Track, Loopway_Track, Transformer_Track, ConstructionSite_Track, Ice_Track, Default = 1000);

inline constexpr int kStagesPerMap = 6;
/// The index of the stage that is raced against the map's boss.
inline constexpr int kBossStage = kStagesPerMap - 1;
inline constexpr int kStarsPerStage = 3;

} // namespace ribbon
