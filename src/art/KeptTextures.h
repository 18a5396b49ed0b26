#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/graphics/Texture.h"

// Painting a car's skin takes a dozen CPU-ms, and a race's field wears five that the last one did not: a texture
// painted from a description is kept on disk, so that a later race or launch reads it in a fraction of that.
namespace ribbon::art {

/// Where painted textures are kept from one run to the next; empty, the default, keeps none. What lies there is only
/// ever a copy: it may be deleted at any time.
std::filesystem::path& KeptTexturesFolder();

/// The texture kept under `key`, which must name all that it is painted from, or else the one that `paint` makes,
/// which is then kept. Another build of the program paints anew, and a kept file that is damaged is painted over.
Texture KeptOrPainted(const std::string& key, const std::function<Texture()>& paint);

} // namespace ribbon::art
