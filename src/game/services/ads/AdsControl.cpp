/*
 * Turns the mediation configuration into a choice of one mode, or none, and routes every ad
 * request through that pointer. A full-screen request first takes the screen in BeginFullScreenAd,
 * then asks the mode to show. The back-end later reports to OnAdEnded, which gives the screen
 * back. Rewards take a longer path: OnRewardEarned only sets a flag, and Update runs the stored
 * action, whereas an interstitial's action runs straight from OnAdEnded.
 */
#include "game/services/ads/AdsControl.h"

#include "engine/data/PreferenceStore.h"
#include "engine/data/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/services/Platform.h"
#include "game/services/RemoteConfigController.h"
#include "game/services/ads/AdmobAutoFloorManager.h"
#include "game/services/ads/AdmobBanner.h"
#include "game/services/ads/AdmobVsMaxMediationManager.h"
#include "game/services/ads/MaxMediation.h"
#include "game/ui/ScreenLayer.h"

namespace ribbon {
namespace {

using platform::AdFormat;

constexpr const char* kStoredConfiguration = "data_adsconfig_default";

/// The fetched text, which is then stored. A text that says nothing gives way to the stored one, or else to the game's
/// own; a text that is broken anywhere gives nothing.
std::optional<DataAdsMediationConfig> ChooseConfiguration(const std::string& fetched) {
    constexpr auto kWhole = Json::Rules::Whole;
    DataAdsMediationConfig config;
    if (!Trim(fetched).empty() && !Json::TryParse(fetched).IsNull()) {
        if (!ReadJson(fetched, config, kWhole)) return std::nullopt;
        // Stored only after the whole text has been read, so a broken fetch never replaces the
        // last good one.
        Prefs().SetString(kStoredConfiguration, fetched);
        return config;
    }
    if (!Prefs().HasKey(kStoredConfiguration)) return Content().Load<DataAdsMediationConfig>("Data/Services/Mediation");
    return ReadJson(Prefs().GetString(kStoredConfiguration), config, kWhole) ? std::optional(config) : std::nullopt;
}

} // namespace

// Both modes hold references to maxMediation and admobBanner, so those two must be built first.
// The declaration order in the header decides this, not the order written here.
AdsControl::AdsControl(Node& node)
    : DontDestroySingletonAbstract(node),
      objBlockShowAds(Scenes().Kept().AddScreen<Screen>("AdOverlay", ScreenLayer::Ads, Cover::Modal)),
      maxMediation(node.Add<MaxMediation>(*this)),
      admobBanner(node.Add<AdmobBanner>(*this)),
      admobVsMaxMediationManager(node.Add<AdmobVsMaxMediationManager>(*this, maxMediation, admobBanner)),
      admobAutoFloorManager(node.Add<AdmobAutoFloorManager>(*this, maxMediation, admobBanner)) {}

void AdsControl::Init() {
    if (isInit) return;
    ReInitAllData(RemoteConfigController::Instance().values.my_mediation);
    // With no mode, nothing would ever load an app-open ad, and whoever waits for the first one
    // would wait forever.
    if (!mode) isLoadOpenAdsDone = true;
}

void AdsControl::ReInitAllData(const std::string& data) {
    ReadConfiguration(data);
    isInit = true;
    if (mode) mode->Init();
    // The new configuration may have changed the banner type or removed the mode, so the last wish
    // is applied again.
    WantBanner(isBannerWanted);
}

void AdsControl::CheckOnPause() {
    if (!isInit) return Init();
    if (mode) mode->ReInit();
}

void AdsControl::ReadConfiguration(const std::string& data) {
    const RemoteValues& remote = RemoteConfigController::Instance().values;
    banner_type = remote.banner_type;
    banner_collab = remote.banner_collab;

    // Cleared before reading, so an unreadable text or an unknown type leaves no mode, while
    // config keeps the last readable values.
    mode = nullptr;
    const std::optional<DataAdsMediationConfig> chosen = ChooseConfiguration(data);
    if (!chosen) return;
    config = *chosen;
    if (config.typeMediation == DataAdsMediationConfig::kSideBySide) mode = &admobVsMaxMediationManager;
    if (config.typeMediation == DataAdsMediationConfig::kFloorWaterfall) mode = &admobAutoFloorManager;
}

bool AdsControl::CheckFA() const {
    return mode && mode->GetFA();
}

bool AdsControl::CheckRW() const {
    return mode && mode->GetRW();
}

void AdsControl::ShowFAAds(Action action) {
    if (isShowingAds) return;
    // Kept even when no ad is ready: it then waits for the next interstitial to end, unless a
    // later call replaces it.
    faAction = std::move(action);
    if (!mode) return CallActionFA();
    if (CheckFA() && BeginFullScreenAd()) mode->ShowForceAds();
}

void AdsControl::ShowReward(Action action) {
    // A reward that is earned but not yet handed over belongs to the earlier request.
    if (isGetReward || !CheckRW() || !BeginFullScreenAd()) return;
    rwAction = std::move(action);
    mode->ShowRewarded();
}

void AdsControl::ShowOpenAds() {
    if (mode && mode->IsOpenAdReady() && BeginFullScreenAd()) mode->ShowOpenAd();
}

bool AdsControl::BeginFullScreenAd() {
    if (std::exchange(isShowingAds, true)) return false;
    objBlockShowAds.SetActive(true);
    return true;
}

void AdsControl::OnAdEnded(AdFormat format, bool wasShown) {
    // The flag is cleared even when the interstitial failed to open, so that a later one does not
    // earn a reward by mistake.
    if (std::exchange(isShowingFALikeRW, false) && wasShown) OnRewardEarned();
    isShowingAds = false;
    objBlockShowAds.SetActive(false);
    // Runs after the screen is free, so the action may itself request another ad.
    if (format == AdFormat::interstitial) CallActionFA();
}

void AdsControl::Update() {
    // Both the flag and the action are emptied before the call, so the action may ask for the next
    // reward from within.
    if (std::exchange(isGetReward, false) && rwAction) std::exchange(rwAction, {})();
}

void AdsControl::CallActionFA() {
    if (faAction) std::exchange(faAction, {})();
}

// Both banners are told each time. With type 0 the mediation banner follows the wish and the other
// is hidden; with any other type it is the reverse.
void AdsControl::WantBanner(bool wanted) {
    isBannerWanted = wanted;
    const bool shown = wanted && mode;
    maxMediation.SetBannerShown(shown && banner_type == 0);
    admobBanner.SetShown(shown && banner_type != 0);
}

void AdsControl::ManagerExistingPrivacySettings() {
    if (Platform().mediation.IsUnderGdpr()) Platform().mediation.ShowConsentFlow();
}

} // namespace ribbon
