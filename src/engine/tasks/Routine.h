#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/tasks/Task.h"
#include "engine/time/FrameClock.h"

namespace ribbon {

/// A function that spreads its work over frames. Start one with `Behaviour::Run`; inside, `co_await` one of the waits
/// below, a tween, or another routine.
///
/// Write routines as named functions that take their arguments by value: the captures of a lambda and whatever a
/// reference points to are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::function<bool()> isReady; ///< asked once a frame; empty when the next frame will do
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Routine();

    /// Runs up to the first wait at once, and from there on every frame until it ends or its owner does.
    TaskHandle Start(const Object& owner) &&;

    /// Goes on if its wait is over. True once the routine has ended.
    bool Step();

    bool await_ready() { return Step(); }
    void await_suspend(Handle caller);
    void await_resume() {}

private:
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// What a routine waits for.
class [[nodiscard]] Wait {
public:
    Wait(bool isOver, std::function<bool()> isReady) : isOver(isOver), isReady(std::move(isReady)) {}

    bool await_ready() const { return isOver; }
    void await_suspend(Routine::Handle routine) { routine.promise().isReady = std::move(isReady); }
    void await_resume() {}

private:
    bool isOver;
    std::function<bool()> isReady;
};

Wait NextFrame();
Wait Seconds(float seconds, TimeBase base = TimeBase::Game);
Wait UnscaledSeconds(float seconds);

/// Tests at once, then every frame. A lambda written inside a `co_await` may capture only pointers, references and
/// numbers: GCC 12 destroys richer captures twice.
Wait Until(std::function<bool()> condition);

Wait operator co_await(const TaskHandle& task);

} // namespace ribbon
