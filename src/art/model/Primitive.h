#pragma once

#include "engine/data/Json.h"
#include "engine/graphics/Mesh.h"

namespace ribbon::art {

/// The bare, white mesh of one shape of a model: a box, a cylinder, a line of text.
Mesh BuildPrimitive(const Json& shape, bool smooth);

/// The members of a shape that `BuildPrimitive` reads.
const std::vector<std::string_view>& PrimitiveKeys();

} // namespace ribbon::art
