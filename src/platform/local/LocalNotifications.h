#pragma once

#include "platform/Notifications.h"
#include "platform/local/DataFile.h"
#include "platform/local/LocalService.h"

namespace ribbon::platform {

/// Keeps the schedule in notifications.json in the data folder, and never shows anything.
class LocalNotifications : public LocalService, public Notifications {
public:
    using LocalService::LocalService;

    bool HasPermission() const override { return isPermitted; }
    void RequestPermission() override { isPermitted = true; }
    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const ScheduledNotification& notification) override;
    void CancelAll() override;
    bool WasOpenedFromNotification() const override { return settings.openedFromNotification; }

private:
    /// Writes once a frame, however many were scheduled in it.
    void LateUpdate() override;

    DataFile file{"notifications.json"};
    std::vector<ScheduledNotification> schedule;
    bool hasChanged = false;
    bool isPermitted = false;
};

} // namespace ribbon::platform
