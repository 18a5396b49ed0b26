#pragma once

#include <set>

#include "platform/AdMediation.h"
#include "platform/local/LocalService.h"

namespace ribbon::platform {

class LocalAd;
class LocalBanner;

/// A mediation SDK whose every auction is won by a placeholder, at the price that the settings name.
class LocalAdMediation : public LocalService, public AdMediation {
public:
    LocalAdMediation(Node& node, const LocalSettings& settings, LocalAd& screen);

    void Initialize(const std::string& sdkKey, std::function<void(bool)> done) override;
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string& unitId) const override { return ready.contains({format, unitId}); }
    void Show(AdFormat format, const std::string& unitId) override;
    void CreateBanner(const std::string& unitId) override { Load(AdFormat::banner, unitId); }
    void SetBannerExtra(const std::string& name, const std::string& value) override;
    void SetBannerShown(bool shown) override;
    bool IsUnderGdpr() const override { return settings.gdpr; }
    void ShowConsentFlow() override;

private:
    MediatedAd Describe(AdFormat format, const std::string& unitId) const;
    /// A call that raises an event about an ad on a later frame.
    Action Raiser(const Signal<const MediatedAd&>& event, const MediatedAd& ad) const;

    LocalAd& screen;
    LocalBanner& banner;
    std::set<std::pair<AdFormat, std::string>> ready;
};

} // namespace ribbon::platform
