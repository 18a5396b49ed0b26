#pragma once

#include "game/core/SingletonAbstract.h"
#include "platform/Haptics.h"
#include "platform/Services.h"

namespace ribbon {

/// Holds the services that the app was handed, for as long as it runs.
class PlatformHost : public SingletonAbstract<PlatformHost> {
public:
    PlatformHost(Node& node, const platform::Provider& provide) : SingletonAbstract(node), services(provide(node)) {}

    const platform::Services services;
};

inline const platform::Services& Platform() {
    return PlatformHost::Instance().services;
}

} // namespace ribbon
