/*
 * Passes the game's reminders on to the platform's notification service and keeps no state of its
 * own.
 */
#include "game/services/MyNotification.h"

#include "game/services/Platform.h"
#include "platform/Notifications.h"

namespace ribbon::MyNotification {
namespace {

// Shared by CreateChannel and SendPush: a push names its channel by this id, so the two must
// agree.
constexpr const char* kChannelId = "default_channel";

} // namespace

void CreateChannel() {
    platform::Notifications& service = Platform().notifications;
    if (!service.HasPermission()) service.RequestPermission();
    service.RegisterChannel({kChannelId, "Default Channel", "Generic notifications"});
}

void SendPush(const std::string& title, const std::string& des, DateTime time, const std::string& id) {
    Platform().notifications.Schedule({id, time, title, des, kChannelId, "smallicon", "largeicon"});
}

void CancelAll() {
    Platform().notifications.CancelAll();
}

} // namespace ribbon::MyNotification
