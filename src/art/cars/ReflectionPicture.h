#pragma once

#include <memory>

#include "engine/graphics/Texture.h"

// A racing car's paint should seem to race past something. Mirroring the drawn sky alone, it looks parked; this picture
// of a bright sky over a dark skyline, with streaks of light through it, is wrapped round the player's car and scrolled
// as it speeds and turns.
namespace ribbon::art {

/// The one picture, painted on first use. It repeats both ways without a seam.
std::shared_ptr<const Texture> ReflectionPicture();

} // namespace ribbon::art
