#pragma once

#include "engine/scene/Component.h"

namespace ribbon {

/// Invites the player back. Every start cancels the old reminders and schedules new ones for the next 60 days, in the
/// phone's language, so they only ever reach someone who has stayed away.
class NotificationControl : public Component {
public:
    using Component::Component;

private:
    void Start() override;

    static void PushNotification();
};

} // namespace ribbon
