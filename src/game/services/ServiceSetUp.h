#pragma once

namespace ribbon {

class Scene;

/// Puts the game's side of every service into the loading scene, from where most of it lives on.
void AddServices(Scene& scene);

} // namespace ribbon
