#pragma once

#include "engine/core/Enum.h"

namespace ribbon {

/// What the tank's turret fires at a target: a burst from its twin guns, or rockets from the hatch on its roof. Both
/// come out of the one count of ammunition.
RIBBON_ENUM(WeaponType, Bullet, Rocket);

} // namespace ribbon
