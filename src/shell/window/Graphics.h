#pragma once

namespace ribbon::shell {

/// Makes Qt Quick draw on the game's own thread with OpenGL ES 3. Call it before the application object is made.
void ChooseGraphics();

/// Throws when this machine cannot give such a context.
void RequireGraphics();

} // namespace ribbon::shell
