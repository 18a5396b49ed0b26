#pragma once

#include "engine/graphics/Environment.h"

namespace ribbon {

/// What a track asks of the race that is run on it.
struct LevelConfig {
    int lapsNumber = 1;
    Environment environment; ///< its sky, light and fog
};

} // namespace ribbon
