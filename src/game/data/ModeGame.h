/*
 * Names the race modes that the chest code and others branch on.
 */
#pragma once

#include "engine/core/Enum.h"

namespace ribbon {

RIBBON_ENUM(ModeGame, Normal, SuperKart, DestroyTank);

} // namespace ribbon
