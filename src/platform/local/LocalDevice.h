#pragma once

#include "engine/core/Log.h"
#include "platform/Haptics.h"
#include "platform/local/LocalService.h"

namespace ribbon::platform {

/// A desktop in a phone's place: it has the language that the settings name, and logs where a phone would shake.
class LocalDevice : public LocalService, public Device, public Haptics {
public:
    using LocalService::LocalService;

    SystemLanguage Language() const override { return settings.language; }
    void Impact() override { Log::Info("Haptics: rigid impact"); }
};

} // namespace ribbon::platform
