#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/data/Json.h"

namespace ribbon::art {

/// Builds a piece of music from its score: a tempo, drums and instruments made of voices, patterns of steps for each,
/// chord changes, and sections played in an order. The whole is one stereo clip that loops: what rings on past its
/// end is heard at its start. docs/content.md describes the score.
AudioClip BuildMusic(const Json& score, std::string name);

} // namespace ribbon::art
