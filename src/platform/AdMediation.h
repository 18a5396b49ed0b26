#pragma once

#include "engine/core/Signal.h"
#include "platform/AdFormat.h"

namespace ribbon::platform {

/// An ad as the mediation SDK describes it.
struct MediatedAd {
    AdFormat format;
    std::string unitId;
    std::string formatName;  ///< the SDK's own word for the format
    std::string networkName; ///< who won the auction
    double revenue = 0;      ///< US dollars for one impression
};

/// The ad-mediation SDK: it auctions each ad unit among many networks, keeps the winner, and tells what it will pay.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void Initialize(const std::string& sdkKey, std::function<void(bool succeeded)> done) = 0;

    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    /// Ends in either `hidden` or `displayFailed`.
    virtual void Show(AdFormat format, const std::string& unitId) = 0;

    /// The one banner, at the bottom centre. It loads by itself.
    virtual void CreateBanner(const std::string& unitId) = 0;
    virtual void SetBannerExtra(const std::string& name, const std::string& value) = 0;
    virtual void SetBannerShown(bool shown) = 0;

    /// Whether the player lives where the GDPR applies.
    virtual bool IsUnderGdpr() const = 0;
    virtual void ShowConsentFlow() = 0;

    Signal<const MediatedAd&> loaded, displayed, clicked, paid, rewarded, hidden;
    /// With the name of the error code.
    Signal<AdFormat, const std::string&> loadFailed, displayFailed;
};

} // namespace ribbon::platform
