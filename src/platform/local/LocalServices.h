#pragma once

#include "platform/Services.h"

namespace ribbon::platform {

/// What the command line may say about the local services, beyond services.json.
struct LocalOptions {
    bool openedFromNotification = false;
};

/// Every service as a desktop gives it: with placeholders and the files of the data folder, and no network.
Provider LocalServices(LocalOptions options = {});

} // namespace ribbon::platform
