/*
 * Names the ad formats that both ad SDK interfaces load by.
 */
#pragma once

#include "engine/core/Enum.h"

namespace ribbon::platform {

RIBBON_ENUM(AdFormat, interstitial, rewarded, appopen, banner);

} // namespace ribbon::platform
