#pragma once

#include "engine/core/Enum.h"

namespace ribbon {

/// The tabs of the garage.
RIBBON_ENUM(GarageTypeUI, Car, Upgrade, Skin, Neon, Wheel, SuggestCar);

/// Why the garage is open: a visit, or the stop before a race, whose Play button starts it.
RIBBON_ENUM(StateUI, Garage, Play);

/// The states of the garage's top bar, by the way it comes and goes.
RIBBON_ENUM(TypeTopGarageUiChange, appear, disappear, disappear1, appearBuyNewCar, appearUpgrade, appearUpgradeCarDone,
            garage2upgrade, upgrade2garage, play2garage);

/// Asks the garage to show what is previewed now, in place of an item of its own.
inline constexpr int kShowPreviewed = -100;

} // namespace ribbon
