#pragma once

#include <string_view>

#include "art/MeshBuilder.h"

namespace ribbon::art {

/// Writes a line of bold, leaning capitals as flat strokes that face -z, centred on the pen's place. A letter takes
/// about 0.9 of `height` in width. False when a character is not among A-Z, 0-9 and " -+!.<>$/".
bool AddLettering(MeshBuilder& builder, std::string_view text, float height);

} // namespace ribbon::art
