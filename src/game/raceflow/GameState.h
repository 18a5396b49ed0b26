#pragma once

#include "engine/core/Enum.h"

namespace ribbon {

/// The phase of the race that always stands behind the menus: held on the grid, running, or over.
RIBBON_ENUM(GameState, menu, gameplay, endgame);

} // namespace ribbon
