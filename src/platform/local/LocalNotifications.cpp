/*
 * Holds the schedule in memory and mirrors it to a JSON file. Schedule and CancelAll only change
 * the list and raise a flag. LateUpdate then writes the whole list out if the flag is up.
 */
#include "platform/local/LocalNotifications.h"

#include "engine/core/Log.h"

namespace ribbon::platform {

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    Log::Debug("Notification channel {}: {} ({})", channel.id, channel.name, channel.description);
}

void LocalNotifications::Schedule(const ScheduledNotification& notification) {
    schedule.push_back(notification);
    hasChanged = true;
}

void LocalNotifications::CancelAll() {
    schedule.clear();
    hasChanged = true;
}

void LocalNotifications::LateUpdate() {
    // Reading the flag also lowers it, so a frame without changes writes nothing. After a lone
    // CancelAll an empty array is written.
    if (!std::exchange(hasChanged, false)) return;
    JsonWriter json;
    json.BeginArray();
    for (const ScheduledNotification& notification : schedule) {
        json.BeginObject();
        json.Member("id", notification.id);
        json.Member("time", notification.time.ToIso());
        json.Member("title", notification.title);
        json.Member("text", notification.text);
        json.EndObject();
    }
    json.EndArray();
    file.Replace(json.Text() + '\n');
}

} // namespace ribbon::platform
