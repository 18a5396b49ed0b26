#pragma once

#include <map>

#include "engine/core/Signal.h"
#include "platform/AdFormat.h"

namespace ribbon::platform {

/// What the network pays for one impression.
struct AdPayment {
    int64_t micros = 0; ///< millionths of the currency
    std::string currency = "USD";
};

/// One loaded full-screen ad, good for one showing. Letting go of it destroys it, even from one of its own events.
class NetworkAd {
public:
    virtual ~NetworkAd() = default;

    virtual bool CanShow() const = 0;
    /// Ends in either `closed` or `failed`.
    virtual void Show() = 0;
    virtual std::string ResponseInfo() const = 0;

    Signal<> opened, impression, clicked, rewarded, closed;
    Signal<const AdPayment&> paid;
    Signal<const std::string&> failed;
};

/// A banner of the standard size at the bottom of the screen.
class NetworkBanner {
public:
    using Extras = std::map<std::string, std::string>;

    virtual ~NetworkBanner() = default;

    virtual void Load(const Extras& extras) = 0;
    virtual void SetShown(bool shown) = 0;

    Signal<> loaded, loadFailed;
    Signal<const AdPayment&> paid;
};

/// The ad-network SDK. It does not tell what an ad is worth; a unit only fills at or above the floor price set for it.
class AdNetwork {
public:
    /// Takes the ad, or nothing and the reason.
    using LoadResult = std::function<void(std::shared_ptr<NetworkAd> ad, const std::string& error)>;

    virtual ~AdNetwork() = default;

    virtual void Initialize(std::function<void(bool succeeded)> done) = 0;
    virtual void Load(AdFormat format, const std::string& unitId, LoadResult done) = 0;
    virtual std::shared_ptr<NetworkBanner> CreateBanner(const std::string& unitId) = 0;
};

} // namespace ribbon::platform
