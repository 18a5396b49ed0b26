/*
 * Runs tasks from one list and collects new ones in another until `BeginFrame`, so a task may
 * start others while `Advance` loops.
 */
#include "engine/tasks/Scheduler.h"

#include <utility>

namespace ribbon {

void Scheduler::StopAllOf(const Object& owner) {
    for (const auto* tasks : {&running, &waiting}) {
        for (const auto& task : *tasks) {
            if (task->IsOwnedBy(owner)) task->Stop();
        }
    }
}

void Scheduler::BeginFrame() {
    std::erase_if(running, [](const auto& task) { return !task->IsActive(); });
    running.insert(running.end(), waiting.begin(), waiting.end());
    waiting.clear();
}

void Scheduler::Advance() {
    for (const auto& task : running) {
        if (task->IsActive()) task->Advance();
    }
}

// A destructor may retire further objects, so the list is swapped out and checked again until it
// stays empty.
void Scheduler::EndFrame() {
    while (!retired.empty()) std::exchange(retired, {}).clear();
}

} // namespace ribbon
