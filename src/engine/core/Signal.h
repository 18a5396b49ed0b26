#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace ribbon {

/// An event with any number of listeners. A listener is dropped with its owner, and listeners may come and go while
/// the event is being raised: one that is removed meanwhile is not called, one that is added waits for the next time.
template <class... Args>
class Signal {
public:
    void Connect(const Object& owner, std::function<void(Args...)> callback) {
        std::erase_if(slots, [](const auto& slot) { return !slot->IsLive(); });
        slots.push_back(std::make_shared<Slot>(Slot{owner.GetLifetime(), std::move(callback)}));
    }

    void Disconnect(const Object& owner) {
        for (const auto& slot : slots) {
            if (slot->owner == owner.GetLifetime()) slot->owner = nullptr;
        }
    }

    void operator()(Args... args) const {
        for (const auto& slot : std::vector(slots)) {
            if (slot->IsLive()) slot->callback(args...);
        }
    }

private:
    struct Slot {
        Object::Lifetime owner;
        std::function<void(Args...)> callback;

        bool IsLive() const { return owner && *owner; }
    };

    std::vector<std::shared_ptr<Slot>> slots;
};

} // namespace ribbon
