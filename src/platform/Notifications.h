#pragma once

#include "engine/time/DateTime.h"

namespace ribbon::platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct ScheduledNotification {
    std::string id;
    DateTime time; ///< local
    std::string title;
    std::string text;
    std::string channel;
    std::string smallIcon;
    std::string largeIcon;
};

/// Reminders that the phone shows while the game is not running.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual bool HasPermission() const = 0;
    virtual void RequestPermission() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const ScheduledNotification& notification) = 0;
    /// Those that are waiting and those that are shown.
    virtual void CancelAll() = 0;
    virtual bool WasOpenedFromNotification() const = 0;
};

} // namespace ribbon::platform
