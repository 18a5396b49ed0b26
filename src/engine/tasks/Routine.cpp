/*
 * Runs coroutines as tasks: `Start` steps one at once, and its task steps it again in later
 * frames. A wait that is not yet over leaves its condition in the promise, and `Step` asks it
 * before resuming. An awaited routine has no task of its own; its caller's condition steps it.
 */
#include "engine/tasks/Routine.h"

#include "engine/tasks/Scheduler.h"

namespace ribbon {
namespace {

class RoutineTask : public Task {
public:
    RoutineTask(const Object& owner, Routine routine) : Task(owner), routine(std::move(routine)) {}

    void Advance() override {
        if (routine.Step()) Stop();
    }

private:
    Routine routine;
};

} // namespace

Routine::~Routine() {
    if (handle) handle.destroy();
}

TaskHandle Routine::Start(const Object& owner) && {
    const auto task = std::make_shared<RoutineTask>(owner, std::move(*this));
    Tasks().Add(task);
    task->Advance();
    return TaskHandle(task);
}

bool Routine::Step() {
    promise_type& promise = handle.promise();
    if (promise.isReady && !promise.isReady()) return false;
    // Cleared before resuming, since it may point to an awaited routine that the resumed code
    // destroys.
    promise.isReady = nullptr;
    handle.resume();
    if (promise.failure) std::rethrow_exception(promise.failure);
    return handle.done();
}

void Routine::await_suspend(Handle caller) {
    caller.promise().isReady = [this] { return Step(); };
}

Wait NextFrame() {
    return {false, nullptr};
}

Wait Seconds(float seconds, TimeBase base) {
    constexpr double kTolerance = 1e-6;
    // Rounded frame times could otherwise make a wait of exactly n frames take one more.
    const double end = Clock().Now(base) + seconds - kTolerance;
    return {false, [=] { return Clock().Now(base) >= end; }};
}

Wait UnscaledSeconds(float seconds) {
    return Seconds(seconds, TimeBase::Unscaled);
}

Wait Until(std::function<bool()> condition) {
    const bool isOver = condition();
    return {isOver, std::move(condition)};
}

Wait operator co_await(const TaskHandle& task) {
    return Until([task] { return !task.IsActive(); });
}

} // namespace ribbon
