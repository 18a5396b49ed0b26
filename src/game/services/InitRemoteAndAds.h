#pragma once

#include "engine/scene/Component.h"

namespace ribbon {

/// Drives the services' start-up, so that no ad SDK starts before the configuration is known. It stays for as long as
/// that takes, even when a slow fetch outlasts the loading scene, and then removes itself.
class InitRemoteAndAds : public Component {
public:
    /// With `isWaitLoadOpenAds` it stays until the first app-open ad has loaded or failed to, and meanwhile still
    /// starts a fetch again when the app regains focus.
    explicit InitRemoteAndAds(Node& node, bool isWaitLoadOpenAds = true)
        : Component(node), isWaitLoadOpenAds(isWaitLoadOpenAds) {}

private:
    void Start() override;
    void OnApplicationFocus(bool focused) override;

    Routine Init();

    const bool isWaitLoadOpenAds;
    bool isInit = false;
};

} // namespace ribbon
