#pragma once

namespace ribbon::art {

/// Registers the picture "effect/<name>/<seconds>": an effect so long after its start, by a block the size of a car,
/// seen from where a player would see it. It is for whoever writes effects.
void RegisterEffectPictures();

} // namespace ribbon::art
