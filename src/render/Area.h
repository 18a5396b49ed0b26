#pragma once

namespace ribbon::render {

/// A part of a framebuffer, in pixels from its bottom left corner.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

} // namespace ribbon::render
