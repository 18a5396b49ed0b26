#pragma once

#include "engine/ui/Screen.h"

/// The order of what the local services draw over the game, from the bottom up.
namespace ribbon::platform::LocalLayer {

enum : int { Banner = Screen::kSystemLayer, Review, Offer, FullScreenAd };

} // namespace ribbon::platform::LocalLayer
