#pragma once

#include "engine/scene/Component.h"
#include "platform/local/LocalSettings.h"

namespace ribbon::platform {

/// The common ground of the local services: their settings, and answers that come later as a real service's would.
class LocalService : public Component {
public:
    LocalService(Node& node, LocalSettings settings) : Component(node), settings(std::move(settings)) {}

    /// On the next frame at the soonest, in the order asked, and even while the game is paused or held.
    void Later(Action answer, float seconds = 0) const { After(seconds, std::move(answer)).In(TimeBase::System); }

    const LocalSettings settings;
};

} // namespace ribbon::platform
