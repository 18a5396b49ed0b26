#pragma once

#include "engine/core/Object.h"

namespace ribbon {

/// Work that goes on over several frames and ends, at the latest, with the object that started it.
class Task {
public:
    explicit Task(const Object& owner) : owner(owner.GetLifetime()) {}
    virtual ~Task() = default;

    /// Does one frame's share of the work.
    virtual void Advance() = 0;

    bool IsActive() const { return !stopped && *owner; }
    bool IsOwnedBy(const Object& object) const { return owner == object.GetLifetime(); }
    void Stop() { stopped = true; }

private:
    Object::Lifetime owner;
    bool stopped = false;
};

/// A hold on a tween, a delayed call or a routine. Dropping the handle does not stop the task.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<Task> task) : task(std::move(task)) {}

    bool IsActive() const { return task && task->IsActive(); }

    /// Ends the task where it is, without its completion. Harmless on an empty or finished handle.
    void Stop() const {
        if (task) task->Stop();
    }

protected:
    std::shared_ptr<Task> task;
};

} // namespace ribbon
