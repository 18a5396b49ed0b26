#pragma once

#include "engine/graphics/Environment.h"
#include "engine/graphics/Mesh.h"

// The sky is coloured triangles round the eye: sharp at any resolution, and nearly free for each pixel.
namespace ribbon::render {

/// The gradient from the fog to the zenith, with the wide glow round the sun.
Mesh BuildSkyDome(const Environment& environment);

/// Stars, aurora, sun or moon, and clouds, from back to front. A vertex that glows adds its light to the sky.
Mesh BuildSkyOrnaments(const Environment& environment);

} // namespace ribbon::render
