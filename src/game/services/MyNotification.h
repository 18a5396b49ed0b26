#pragma once

#include "engine/time/DateTime.h"

/// The game's one channel of local notifications.
namespace ribbon::MyNotification {

/// Also asks for permission, without waiting for the answer.
void CreateChannel();
/// `time` is local.
void SendPush(const std::string& title, const std::string& des, DateTime time, const std::string& id);
void CancelAll();

} // namespace ribbon::MyNotification
