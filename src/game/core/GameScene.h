#pragma once

namespace ribbon {

class Scene;

/// Puts together the scene in which everything after loading happens: home, garage and races.
void BuildGameScene(Scene& scene);

} // namespace ribbon
