#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"

namespace ribbon {

/// All that the engine takes from outside. The same settings and the same inputs give the same run.
struct EngineSettings {
    std::string contentFolder;         ///< empty: the one beside the program
    std::string dataFolder;            ///< empty: nothing is written to the disk
    uint64_t seed = 0;                 ///< of the one random source of the rules
    std::function<double()> wallClock; ///< seconds since the Unix epoch; empty: the system's
    AudioOutput audio = AudioOutput::None;
};

/// Owns the engine's services and runs the frame. There is one at a time, and while it lives its services are reached
/// through `Clock()`, `Prefs()`, `Content()`, `Scenes()` and their like.
class Engine {
public:
    explicit Engine(EngineSettings settings);
    ~Engine();

    static Engine& Current();

    /// Runs one frame, `seconds` after the last.
    void Tick(double seconds);

    /// The app leaves or regains the screen. No frames are run in between.
    void SetSuspended(bool value);
    bool IsSuspended() const { return suspended; }
    void SetFocused(bool value);

    const EngineSettings& Settings() const { return settings; }

    /// Frames a second that the window should aim for.
    int targetFrameRate = 60;

    struct Services;

private:
    EngineSettings settings;
    std::unique_ptr<Services> services;
    bool suspended = false;
    bool focused = true;
};

} // namespace ribbon
