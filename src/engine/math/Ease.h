#pragma once

#include "engine/core/Enum.h"

namespace ribbon {

RIBBON_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine, InOutSine, InBack,
            OutBack, InOutBack, OutBounce, OutElastic);

/// The eased progress at t. It is exactly 0 and 1 at the ends, and may overshoot between them.
float Eased(Ease ease, float t);

} // namespace ribbon
