#pragma once

#include <string>

#include "engine/core/Signal.h"

namespace ribbon::platform {

/// The parts of a native ad. The game lays them out in its own style.
struct NativeCreative {
    std::string headline;
    std::string body;
    std::string icon;
};

/// One place for native ads, holding one ad at a time.
class NativeAdHolder {
public:
    virtual ~NativeAdHolder() = default;

    virtual void Fetch() = 0;
    virtual void SetHidden(bool hidden) = 0;
    /// An ad makes its impression when its place is first in sight.
    virtual void SetInSight(bool inSight) = 0;
    /// What to draw: nothing while the holder is empty or hidden.
    virtual const NativeCreative* Creative() const = 0;

    Signal<> impression;
    /// In millionths of a US dollar.
    Signal<int64_t> paid;
};

/// The native-ad SDK.
class NativeAds {
public:
    virtual ~NativeAds() = default;

    virtual std::shared_ptr<NativeAdHolder> CreateHolder() = 0;
};

} // namespace ribbon::platform
