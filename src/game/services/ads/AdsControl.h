#pragma once

#include "game/core/SingletonAbstract.h"
#include "game/services/ads/DataAdsMediationConfig.h"
#include "platform/AdFormat.h"

namespace ribbon {

class AdmobBanner;
class MaxMediation;
class MediationMode;
class Screen;

/// The facade over the ad SDKs. It reads the mediation configuration, starts the mode that it names, and routes every
/// request there. It also keeps what the modes share: that only one full-screen ad is up at a time, the overlay that
/// blocks input meanwhile, and the hand-over of rewards.
class AdsControl : public DontDestroySingletonAbstract<AdsControl> {
public:
    explicit AdsControl(Node& node);

    /// Starts from the remote configuration, once.
    void Init();
    /// Starts again from a newly fetched text.
    void ReInitAllData(const std::string& data);
    /// On regaining focus: starts again whichever SDK failed to start.
    void CheckOnPause();

    bool CheckFA() const;
    bool CheckRW() const;
    bool IsShowingAds() const { return isShowingAds; }
    /// The first app-open ad has loaded or failed to, or none will ever be loaded.
    bool IsLoadOpenAdsDone() const { return isLoadOpenAdsDone; }

    /// `action` runs when the next interstitial has closed, or at once when there is no configuration.
    void ShowFAAds(Action action = {});
    /// `action` runs from the frame's update after the reward is earned, never from inside an SDK's callback.
    void ShowReward(Action action = {});
    void ShowOpenAds();
    /// A banner that is not ready yet shows as soon as it is.
    void ShowBanner() { WantBanner(true); }
    void HiddenBanner() { WantBanner(false); }

    // For the back-ends

    /// The last one that could be read.
    const DataAdsMediationConfig& Config() const { return config; }
    int BannerType() const { return banner_type; }
    int BannerCollab() const { return banner_collab; }
    /// An interstitial that is about to be shown earns the reward by being closed.
    void RewardOnClose() { isShowingFALikeRW = true; }
    void OnRewardEarned() { isGetReward = true; }
    /// An app-open ad has loaded, or has failed to.
    void OnOpenAdLoadEnded() { isLoadOpenAdsDone = true; }
    /// A full-screen ad has closed, or has failed to open.
    void OnAdEnded(platform::AdFormat format, bool wasShown);
    /// Lets a player whom the GDPR protects review their consent.
    static void ManagerExistingPrivacySettings();

private:
    void Update() override;

    void ReadConfiguration(const std::string& data);
    /// Takes the screen for a full-screen ad; false when one has it already.
    bool BeginFullScreenAd();
    void CallActionFA();
    void WantBanner(bool wanted);

    Screen& objBlockShowAds;
    MaxMediation& maxMediation;
    AdmobBanner& admobBanner;
    MediationMode& admobVsMaxMediationManager;
    MediationMode& admobAutoFloorManager;

    DataAdsMediationConfig config;
    MediationMode* mode = nullptr; ///< none without a configuration that names one
    bool isInit = false;
    bool isLoadOpenAdsDone = false;
    int banner_type = 0;
    int banner_collab = 0;
    bool isBannerWanted = false;

    bool isShowingAds = false;
    bool isShowingFALikeRW = false;
    bool isGetReward = false;
    Action rwAction, faAction;
};

} // namespace ribbon
