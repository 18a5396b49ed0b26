#pragma once

/// What the current OpenGL context can do.
namespace ribbon::render::Driver {

/// Whether the processor does the drawing.
bool IsSoftware();
bool HasAnisotropicFiltering();

} // namespace ribbon::render::Driver
