#pragma once

#include "art/cars/Hull.h"

namespace ribbon::art {

/// The right half of the windows, pillars and roof that stand on a hull.
Panels BuildCabin(const CabinShape& shape, const Hull& hull);

} // namespace ribbon::art
