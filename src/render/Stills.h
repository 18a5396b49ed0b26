#pragma once

#include <string>

#include "engine/graphics/Texture.h"

// The way of a still picture from the framebuffer to its user.
namespace ribbon::render {

/// How many times wider and higher than its final size a still is drawn.
int SupersamplingFor(int width, int height);

/// Shrinks premultiplied pixels by `scale` and gives them straight alpha.
Texture Develop(const Texture& drawn, int scale);

/// Throws when the file cannot be written.
void WritePng(const Texture& picture, const std::string& file);

} // namespace ribbon::render
