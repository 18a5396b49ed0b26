#pragma once

#include "engine/ui/Widgets.h"

namespace ribbon {

/// A progress bar with a handle. Where the handle stands is the view's business: the kit's `Bar` offers `fillX`.
using SlideCustom = Slider;

} // namespace ribbon
