#pragma once

#include "platform/NativeAds.h"
#include "platform/local/LocalService.h"

namespace ribbon::platform {

/// A native-ad SDK with one placeholder to give.
class LocalNativeAds : public LocalService, public NativeAds {
public:
    using LocalService::LocalService;

    std::shared_ptr<NativeAdHolder> CreateHolder() override;
};

} // namespace ribbon::platform
