#pragma once

#include <map>

#include "game/core/SingletonAbstract.h"
#include "game/services/AdPlacements.h"

namespace ribbon {

class Fields;
class Screen;

/// The rule of one placement.
struct StructInfoAds {
    bool isShow = false;
    float timeShow = 0;  ///< least seconds of game time since the last interstitial request of any placement
    int levelUnlock = 0; ///< least player level

    void Describe(Fields& fields);
};

/// The remote value "ads_config". A placement that has no rule never shows an ad.
struct StructAdsConfig {
    StructInfoAds configBanner; ///< only its level counts
    std::map<std::string, StructInfoAds> structAds;

    void Describe(Fields& fields);
};

/// The gate through which the whole game asks for ads. It holds each request against the placement rules, the player's
/// level and the no-ads flag, and passes on what is allowed. Rewarded ads are the player's own wish and always pass.
class AdsManager : public DontDestroySingletonAbstract<AdsManager> {
public:
    using AddButton = ribbon::AddButton;

    explicit AdsManager(Node& node);

    /// Reads the placement rules from the remote configuration.
    void Init();
    const StructAdsConfig& StructAds() const { return structAds; }

    /// A chance for an interstitial.
    void ShowForceAds(AddButton placement);
    /// A chance for an app-open ad.
    void ShowOpenAds(AddButton placement);
    void ShowBanner();
    void HiddenBanner();
    /// `action` runs once when the reward is earned, if `owner` still lives. It never runs when there is no ad or the
    /// ad is closed early.
    void ShowReward(const Object& owner, Action action);

    /// Tells the player for a moment that no ad is available.
    void ActiveBlockAds();

    /// Whether the player has had the ads removed.
    static bool IsAdFree();
    /// What every offer that removes ads does: sets the stored flag (flushed when asked), hides the banner and tells
    /// the screens, so that the remove-ads button goes and the layouts close the banner's gap.
    void RemoveAds(bool flush);

private:
    void OnApplicationPause(bool paused) override;

    /// The placement's rule, when it lets this player see an ad there.
    const StructInfoAds* OpenRule(AddButton placement) const;

    Screen& noAds;
    StructAdsConfig structAds;
    double lasttime = 0; ///< game time of the last interstitial request that passed, in seconds
};

} // namespace ribbon
