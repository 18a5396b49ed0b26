#pragma once

#include "engine/Engine.h"
#include "platform/local/LocalServices.h"

namespace ribbon {

/// The names of the game's scenes.
namespace SceneName {
inline constexpr const char* Logo = "Logo";
inline constexpr const char* Loading = "SPL";
inline constexpr const char* Game = "Game";
} // namespace SceneName

/// The whole game without a window: the engine, the phone's services and the scenes. Its first frame shows the logo.
class App {
public:
    explicit App(EngineSettings settings, const platform::Provider& services = platform::LocalServices());

    Engine& GetEngine() { return engine; }

private:
    Engine engine;
};

} // namespace ribbon
