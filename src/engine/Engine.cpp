/*
 * Builds the services, lends them out through free functions and runs each frame over them in a
 * fixed order. A tick opens the frame, delivers the interface's events, takes as many fixed steps
 * as the clock has due, then updates, advances the tasks and late-updates before it closes the
 * frame. Suspending stops the ticks, tells the behaviours and saves the preferences.
 */
#include "engine/Engine.h"

#include <chrono>

#include "engine/audio/AudioSystem.h"
#include "engine/core/FreedMemory.h"
#include "engine/data/PreferenceStore.h"
#include "engine/data/Resources.h"
#include "engine/graphics/PictureStudio.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/UpdateLoop.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"

namespace ribbon {
namespace {

constexpr uint64_t kFramesBetweenReturns = 60; ///< of freed memory to the system

} // namespace

struct Engine::Services {
    explicit Services(const EngineSettings& settings)
        : random(settings.seed), resources(settings.contentFolder), prefs(settings.dataFolder),
          audio(settings.audio) {}

    // Members are built in this order and destroyed in reverse, so the scenes go first, while the
    // services above them still stand.
    FrameClock clock;
    Random random;
    Resources resources;
    PreferenceStore prefs;
    AudioSystem audio;
    Pointer pointer;
    Canvas canvas;
    PictureStudio pictures;
    PhysicsWorld physics;
    UpdateLoop updates;
    Scheduler scheduler;
    SceneManager scenes;
};

namespace {

// Both are set once the services are built and cleared after they are destroyed. Destructors that
// run during the teardown can therefore still use the accessors below, but a service's constructor
// cannot.
Engine* currentEngine = nullptr;
Engine::Services* current = nullptr;

double SystemClock() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace

Engine::Engine(EngineSettings given) : settings(std::move(given)) {
    // Thrown before anything is changed, so the engine that is running stays the current one.
    if (current) throw std::logic_error("an engine is running already");
    // The defaults must be filled in before the services are built, since the resources take their
    // folder from these settings.
    if (settings.contentFolder.empty()) settings.contentFolder = Resources::DefaultFolder();
    if (!settings.wallClock) settings.wallClock = SystemClock;
    services = std::make_unique<Services>(settings);
    currentEngine = this;
    current = services.get();
}

Engine::~Engine() {
    // A frame that an error cut short may have paid for something that it did not deliver, and is not saved.
    const bool orderly = std::uncaught_exceptions() == 0;
    // Behaviours hear of the quit while their scenes still stand. The preferences are saved after
    // the shutdown, so that what is written to them on the way out is kept too.
    if (orderly) Updates().Broadcast([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
    Scenes().Shutdown();
    Tasks().EndFrame();
    if (orderly) {
        Prefs().Flush();
        Prefs().Commit();
    }
    services.reset();
    currentEngine = nullptr;
    current = nullptr;
}

Engine& Engine::Current() {
    return *currentEngine;
}

void Engine::Tick(double seconds) {
    if (suspended) return;
    Services& s = *services;
    s.clock.BeginFrame(seconds);
    s.scheduler.BeginFrame();
    s.scenes.BeginFrame();
    s.canvas.DeliverEvents();

    // A frame may take no fixed step, one or several, depending on the time the clock has
    // gathered; behaviours set their forces and motions before the physics steps over them.
    while (s.clock.NextFixedStep()) {
        s.scenes.BeginFixedStep();
        s.updates.FixedUpdate();
        s.physics.Step(FrameClock::kFixedStep);
    }

    s.updates.Update();
    s.scheduler.Advance();
    s.updates.LateUpdate();

    s.audio.EndFrame();
    s.scenes.EndFrame();
    s.scheduler.EndFrame();
    s.pointer.EndFrame();
    s.prefs.Commit();
    // At 60 frames a second this comes to about once a second.
    if (s.clock.Frame() % kFramesBetweenReturns == 0) ReturnFreedMemory();
}

void Engine::SetSuspended(bool value) {
    // The old value comes back from the exchange, so a repeated call changes nothing and
    // broadcasts nothing.
    if (std::exchange(suspended, value) == value) return;
    Audio().SetPaused(suspended);
    // Focus is lost before the pause is announced, and comes back only after its end is, so the
    // two calls nest.
    if (suspended) SetFocused(false);
    Updates().Broadcast([value](Behaviour& behaviour) { behaviour.OnApplicationPause(value); });
    if (!suspended) return SetFocused(true);
    // Reached only when suspending, after the broadcast, so that whatever the behaviours stored in
    // answer to it is saved as well.
    Prefs().Flush();
    Prefs().Commit();
}

void Engine::SetFocused(bool value) {
    if (std::exchange(focused, value) == value) return;
    // The pointer is let go first, so behaviours that react to the loss of focus no longer find it
    // held.
    if (!focused) Input().Release();
    Updates().Broadcast([value](Behaviour& behaviour) { behaviour.OnApplicationFocus(value); });
}

// clang-format off
FrameClock& Clock() { return current->clock; }
Random& Rng() { return current->random; }
Resources& Content() { return current->resources; }
PreferenceStore& Prefs() { return current->prefs; }
AudioSystem& Audio() { return current->audio; }
Pointer& Input() { return current->pointer; }
Canvas& Ui() { return current->canvas; }
PictureStudio& Pictures() { return current->pictures; }
PhysicsWorld& Physics() { return current->physics; }
UpdateLoop& Updates() { return current->updates; }
Scheduler& Tasks() { return current->scheduler; }
SceneManager& Scenes() { return current->scenes; }
double UtcSeconds() { return currentEngine->Settings().wallClock(); }
// clang-format on

} // namespace ribbon
