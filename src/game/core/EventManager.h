#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "game/core/SingletonAbstract.h"

namespace ribbon {

/// The topics of the event bus.
namespace EventName {
inline constexpr std::string_view OnFreeze = "OnFreeze";                   ///< the name of the car that used the skill
inline constexpr std::string_view ChangeCountBullet = "ChangeCountBullet"; ///< the new count
inline constexpr std::string_view ChangeCountTargetDestroy = "ChangeCountTargetDestroy"; ///< the new count
inline constexpr std::string_view OnGaraToUpdateDone = "OnGaraToUpdateDone";
inline constexpr std::string_view OnGaraUpdatedDone = "OnGaraUpdatedDone";
inline constexpr std::string_view ShowLevelUpCar = "ShowLevelUpCar";
inline constexpr std::string_view AdsRemoved = "AdsRemoved"; ///< the no-ads flag has just been set
} // namespace EventName

using EventData = std::variant<std::monostate, int, std::string>;

/// The event bus, for the few senders and listeners that do not know each other.
///
/// A listener is one method of one object, and is called once however often it was added. Listeners may come and go
/// during `Notify`; one that is removed or destroyed meanwhile is not called.
class EventManager : public SingletonAbstract<EventManager> {
public:
    using SingletonAbstract::SingletonAbstract;

    template <class Listener>
    using CallBackObserver = void (Listener::*)(const EventData&);

    template <class Listener>
    void AddEvent(std::string_view topic, Listener& listener, CallBackObserver<Listener> method) {
        Subscribe(topic, {listener, static_cast<CallBackObserver<Object>>(method)});
    }

    template <class Listener>
    void RemoveEvent(std::string_view topic, Listener& listener, CallBackObserver<Listener> method) {
        Unsubscribe(topic, {listener, static_cast<CallBackObserver<Object>>(method)});
    }

    void Notify(std::string_view topic, const EventData& data = {});

private:
    struct Observer {
        Ref<Object> target;
        CallBackObserver<Object> method;

        bool operator==(const Observer&) const = default;
    };

    std::vector<Observer>& ObserversOf(std::string_view topic) { return dictObserver[std::string(topic)]; }
    bool IsSubscribed(std::string_view topic, const Observer& observer);
    void Subscribe(std::string_view topic, const Observer& observer);
    void Unsubscribe(std::string_view topic, const Observer& observer);

    std::map<std::string, std::vector<Observer>> dictObserver;
};

} // namespace ribbon
