#pragma once

#include <vector>

#include "engine/tasks/Task.h"

namespace ribbon {

/// Advances every task once a frame, oldest first. A task begins to move in the frame after the one that started it.
class Scheduler {
public:
    void Add(std::shared_ptr<Task> task) { waiting.push_back(std::move(task)); }
    void StopAllOf(const Object& owner);

    /// Keeps an object until the frame ends, for one whose own code may still be on the stack.
    void DeleteLater(std::unique_ptr<Object> object) { retired.push_back(std::move(object)); }

    void BeginFrame();
    void Advance();
    void EndFrame();

private:
    std::vector<std::shared_ptr<Task>> running;
    std::vector<std::shared_ptr<Task>> waiting;
    std::vector<std::unique_ptr<Object>> retired;
};

Scheduler& Tasks();

} // namespace ribbon
