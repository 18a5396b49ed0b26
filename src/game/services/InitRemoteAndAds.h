#pragma once

#include "engine/scene/Component.h"

namespace ribbon {

/// Drives the services' start-up, so that no ad SDK starts before the configuration is known. It stays for as long as
/// that takes, even when a slow fetch outlasts the loading scene, and then removes itself.
class InitRemoteAndAds : public Component {
public:
    using Component::Component;

private:
    void Start() override;
    void OnApplicationFocus(bool focused) override;

    Routine Init();

    bool isInit = false;
};

} // namespace ribbon
