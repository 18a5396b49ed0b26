/*
 * Keeps the mediation SDK's ads in stock and passes its events on to the facade and to the active
 * mode. A successful start requests the first ads; from then on each ending requests a
 * replacement, and each failed full-screen load schedules a retry. The stock remembers the unit
 * and revenue of the last loaded ad, while the unit to load or show is looked up in the current
 * configuration at every call. Loads have no effect until the SDK is ready.
 */
#include "game/services/ads/MaxMediation.h"

#include "engine/core/Log.h"
#include "game/services/FirebaseEvent.h"
#include "game/services/Platform.h"
#include "game/services/ads/AdsControl.h"

namespace ribbon {
namespace {

using platform::AdFormat;
using platform::MediatedAd;

platform::AdMediation& Sdk() {
    return Platform().mediation;
}

/// How the log names the full-screen ads whose troubles it records; null for the app-open ad, whose go unrecorded.
const char* Subject(AdFormat format) {
    if (format == AdFormat::interstitial) return "Interstitial";
    return format == AdFormat::rewarded ? "Rewarded ad" : nullptr;
}

void NoteRewarded(AdFormat format, std::string_view what) {
    if (format == AdFormat::rewarded) Log::Debug("Rewarded ad {}", what);
}

void NoteFailure(AdFormat format, std::string_view what, const std::string& code) {
    if (const char* subject = Subject(format)) Log::Debug("{} failed to {} with error code: {}", subject, what, code);
}

} // namespace

void MaxMediation::Awake() {
    // Connected here and not in StartSdk, which can run again after a failed start and would then
    // connect every handler twice.
    Sdk().loaded.Connect(*this, [this](const MediatedAd& ad) { OnLoaded(ad); });
    Sdk().loadFailed.Connect(*this, [this](AdFormat format, const std::string& code) { OnLoadFailed(format, code); });
    Sdk().displayed.Connect(*this, [](const MediatedAd& ad) { NoteRewarded(ad.format, "displayed"); });
    Sdk().clicked.Connect(*this, [](const MediatedAd& ad) { NoteRewarded(ad.format, "clicked"); });
    Sdk().paid.Connect(*this, [this](const MediatedAd& ad) { OnPaid(ad); });
    Sdk().rewarded.Connect(*this, [this](const MediatedAd&) { ads.OnRewardEarned(); });
    Sdk().hidden.Connect(*this, [this](const MediatedAd& ad) {
        if (const char* subject = Subject(ad.format)) Log::Debug("{} dismissed", subject);
        OnEnded(ad.format, true);
    });
    Sdk().displayFailed.Connect(*this, [this](AdFormat format, const std::string& code) {
        NoteFailure(format, "display", code);
        OnEnded(format, false);
    });
}

void MaxMediation::Init() {
    // While a start is still running nothing more is needed, because PrepareUnits reads the
    // configuration when it ends. A failed start is left to ReInit.
    if (state == SdkState::NotStarted) return StartSdk();
    // Only the configured units are ever shown, so an ad waiting on a unit that is no longer configured would keep
    // its kind from loading again.
    if (state != SdkState::Ready) return;
    for (const auto& [format, stock] : stocks) {
        // An empty unitId means that no ad of this format has loaded yet. A pending retry needs no
        // help either, since it looks up the unit when it fires.
        const bool isServed = format != AdFormat::banner && (format != AdFormat::appopen || ServesOpenAds());
        if (isServed && !stock.unitId.empty() && stock.unitId != UnitOf(format)) Load(format);
    }
}

void MaxMediation::ReInit() {
    if (!IsStartingOrReady(state)) StartSdk();
}

void MaxMediation::StartSdk() {
    // Set before the call, so that another Init or ReInit does not start the SDK a second time
    // while the answer is pending.
    state = SdkState::Starting;
    const std::string& fetchedKey = ads.Config().maxSDKKey;
    Sdk().Initialize(fetchedKey.empty() ? Platform().adSdkKey : fetchedKey, Guard([this](bool succeeded) {
                         // The state must be Ready before PrepareUnits runs, because Load ignores
                         // requests in any other state.
                         state = succeeded ? SdkState::Ready : SdkState::Failed;
                         if (succeeded) PrepareUnits();
                         AdsControl::ManagerExistingPrivacySettings();
                     }));
}

void MaxMediation::PrepareUnits() {
    if (ServesOpenAds()) Load(AdFormat::appopen);
    Load(AdFormat::interstitial);
    Load(AdFormat::rewarded);
    if (ads.BannerType() != 0) return;
    Sdk().CreateBanner(UnitOf(AdFormat::banner));
    Sdk().SetBannerExtra("adaptive_baner", "true");
    // SetBannerShown only remembers a wish made before the banner exists, so that wish is applied
    // here.
    Sdk().SetBannerShown(isShowingBanner);
    hasBanner = true;
}

void MaxMediation::Load(AdFormat format) {
    if (state == SdkState::Ready) Sdk().Load(format, UnitOf(format));
}

// Asks about the configured unit, so an ad loaded for a former unit does not count as ready.
bool MaxMediation::IsReady(AdFormat format) const {
    return stocks.contains(format) && Sdk().IsReady(format, UnitOf(format));
}

// Needs a stock entry, which the first load or failure creates, since at() throws without one.
// Callers ask after IsReady or from onLoaded. A revenue of 0.012 for one impression gives 12.
double MaxMediation::Value(AdFormat format) const {
    return stocks.at(format).revenue * 1000;
}

void MaxMediation::Show(AdFormat format) {
    Sdk().Show(format, UnitOf(format));
}

void MaxMediation::SetBannerShown(bool shown) {
    // The wish is stored even without a banner, and the SDK is called only when it changes.
    if (std::exchange(isShowingBanner, shown) != shown && hasBanner) Sdk().SetBannerShown(shown);
}

bool MaxMediation::IsSideBySide() const {
    return ads.Config().typeMediation == DataAdsMediationConfig::kSideBySide;
}

bool MaxMediation::ServesOpenAds() const {
    return !IsSideBySide() || ads.Config().typeOpenAds == 0;
}

// The reference points into the facade's configuration, so it follows whatever was read last.
const std::string& MaxMediation::UnitOf(AdFormat format) const {
    const DataAdsMediationConfig& config = ads.Config();
    switch (format) {
        case AdFormat::interstitial: return config.idFA;
        case AdFormat::rewarded: return config.idRW;
        case AdFormat::appopen: return config.idOpenAds;
        default: return config.idBN;
    }
}

void MaxMediation::OnLoaded(const MediatedAd& ad) {
    NoteRewarded(ad.format, "loaded");
    Stock& stock = stocks[ad.format];
    stock.unitId = ad.unitId;
    stock.revenue = ad.revenue;
    // App-open ads are seldom needed, so their waits only ever grow.
    if (ad.format == AdFormat::appopen) ads.OnOpenAdLoadEnded();
    if (ad.format != AdFormat::appopen) stock.retries.Reset();
    // Comes after the stock is filled, because listeners may ask for Value at once.
    onLoaded(ad.format);
}

void MaxMediation::OnLoadFailed(AdFormat format, const std::string& code) {
    NoteFailure(format, "load", code);
    if (format == AdFormat::appopen) ads.OnOpenAdLoadEnded();
    // The first failure waits 2 seconds and the next 4. For app-open ads, whose count is not
    // reset, three failures followed by a success still make the next failure wait 16.
    if (format != AdFormat::banner) stocks[format].retries.Retry(*this, [this, format] { Load(format); });
}

void MaxMediation::OnEnded(AdFormat format, bool wasShown) {
    // The replacement is requested first, because OnAdEnded may run the game's action, which can
    // take any amount of work or ask for another ad.
    Load(format);
    ads.OnAdEnded(format, wasShown);
}

void MaxMediation::OnPaid(const MediatedAd& ad) const {
    constexpr auto kSource = AdRevenueSourceAdjust::applovin_max_sdk;
    // The winning network is named only in the floor waterfall, and not for app-open ads;
    // otherwise the mediation SDK itself stands as the source.
    const bool namesNetwork = !IsSideBySide() && ad.format != AdFormat::appopen;
    FirebaseEvent::LogEventAdsImpresstion(kSource, ad.unitId, ad.formatName, ad.revenue,
                                          namesNetwork ? ad.networkName : NameOf(kSource));
}

} // namespace ribbon
