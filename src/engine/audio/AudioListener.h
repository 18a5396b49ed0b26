#pragma once

#include "engine/scene/Component.h"

namespace ribbon {

/// Hears the world from where its node stands. While none is running, the main camera hears it; of several, the one
/// switched on last.
class AudioListener : public Component {
public:
    using Component::Component;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace ribbon
