/*
 * Keeps a list of listeners for each topic and calls them in the order in which they were added.
 */
#include "game/core/EventManager.h"

namespace ribbon {

void EventManager::Notify(std::string_view topic, const EventData& data) {
    // Walks a copy, since a listener that subscribes or unsubscribes during the call could
    // invalidate iterators into the live list.
    for (const Observer& observer : std::vector(ObserversOf(topic))) {
        if (observer.target && IsSubscribed(topic, observer)) (*observer.target.*observer.method)(data);
    }
}

bool EventManager::IsSubscribed(std::string_view topic, const Observer& observer) {
    return std::ranges::count(ObserversOf(topic), observer) > 0;
}

void EventManager::Subscribe(std::string_view topic, const Observer& observer) {
    // Clears out listeners that were destroyed without unsubscribing.
    std::erase_if(ObserversOf(topic), [](const Observer& other) { return !other.target; });
    if (!IsSubscribed(topic, observer)) ObserversOf(topic).push_back(observer);
}

void EventManager::Unsubscribe(std::string_view topic, const Observer& observer) {
    std::erase(ObserversOf(topic), observer);
}

} // namespace ribbon
