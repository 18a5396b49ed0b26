/*
 * Lets the two SDKs compete on value. Each ad that the mediation SDK loads makes Challenge ask the
 * network SDK for a unit worth more, and when an ad is to be shown, Best picks the dearer of the
 * two. A rewarded request may be served by an interstitial if that is worth at least as much. The
 * network ad counts as worth the floor of its unit, kept in `Challenger::floor`.
 */
#include "game/services/ads/AdmobVsMaxMediationManager.h"

#include "game/services/FirebaseEvent.h"
#include "game/services/ads/AdsControl.h"
#include "game/services/ads/MaxMediation.h"

namespace ribbon {
namespace {

/// A rewarded ad worth less than this share of the interstitial is thrown away in the hope of a better one.
constexpr float kPoorShare = 0.9f;
// Counts refreshes in a row. Showing a proper rewarded ad sets the count back to 0.
constexpr int kMostRefreshes = 4;

} // namespace

void AdmobVsMaxMediationManager::Awake() {
    maxMediation.onLoaded.Connect(*this, [this](AdFormat format) {
        if (format == AdFormat::interstitial) Challenge(interstitial, maxMediation.Value(format), false);
        if (format == AdFormat::rewarded) Challenge(rewarded, maxMediation.Value(format), false);
    });
}

void AdmobVsMaxMediationManager::Init() {
    maxMediation.Init();
    InitAdmobSDK();
}

void AdmobVsMaxMediationManager::ReInit() {
    maxMediation.ReInit();
    if (!IsStartingOrReady(network)) InitAdmobSDK();
}

void AdmobVsMaxMediationManager::OnNetworkReady() {
    if (ads.Config().typeOpenAds == 1) LoadOpenAds();
}

void AdmobVsMaxMediationManager::Challenge(Challenger& challenger, double value, bool withBenchmark) {
    const DataAdsMediationConfig& config = ads.Config();
    NetworkAdSlot& slot = challenger.slot;
    // The connections made in Awake are not tied to a mode, so the mode has to be checked here.
    if (config.typeMediation != DataAdsMediationConfig::kSideBySide || network != SdkState::Ready) return;
    // A network ad that is loading or ready is kept, however much the new mediation ad is worth.
    if (challenger.isReloading || slot.IsLoading() || slot.CanShow()) return;

    const bool isRewarded = slot.format == AdFormat::rewarded;
    const std::vector<StructID>& floors = isRewarded ? config.listIDAddValueRW : config.listIDAddValueFA;
    const StructID& benchmark = isRewarded ? config.benchmarkRW : config.benchmarkFA;
    const auto reaches = [target = value + config.valueAdd](const StructID& unit) { return unit.value >= target; };

    const StructID* unit = nullptr;
    if (withBenchmark && benchmark.IsAvalible() && reaches(benchmark)) {
        unit = &benchmark;
    } else if (!floors.empty()) {
        // Takes the first floor that reaches the target. The search leaves out the last entry and
        // returns it when no other fits. With floors 5, 12 and 20 and a `valueAdd` of 2, a value
        // of 10 picks 12, and a value of 30 picks 20 although that falls short. The list must run
        // from low to high for this to find the cheapest fit.
        unit = &*std::find_if(floors.begin(), floors.end() - 1, reaches);
    }
    if (!unit || unit->id.empty()) return;
    challenger.floor = unit->value;
    slot.Load(unit->id);
}

Routine AdmobVsMaxMediationManager::Reload(Challenger& challenger) {
    if (challenger.isReloading || challenger.slot.IsLoading()) co_return;
    // The SDK is given a moment to finish with the ad before it is destroyed, and another before the next load.
    challenger.isReloading = true;
    co_await UnscaledSeconds(0.3f);
    // `isReloading` is still set here, so a mediation ad that loads during either pause cannot
    // start a Challenge on this slot.
    challenger.slot.Destroy();
    co_await UnscaledSeconds(0.1f);
    // Must be cleared first, or Challenge would return at once.
    challenger.isReloading = false;
    // The old floor is the value to beat: after 12, with a `valueAdd` of 2, the target is 14. The
    // benchmark unit is tried before the list.
    Challenge(challenger, challenger.floor, true);
}

void AdmobVsMaxMediationManager::LoadOpenAds() {
    appOpenAdAdmob.Load(ads.Config().idOpenAdsAdmob, [this](bool loaded) {
        // Reported after a failure too, before any retry, so that whoever waits for the first load
        // is not held up by the retries.
        ads.OnOpenAdLoadEnded();
        if (!loaded) openAdsRetries.Retry(*this, [this] { LoadOpenAds(); });
    });
}

auto AdmobVsMaxMediationManager::Best(const Challenger& challenger) const -> std::optional<Candidate> {
    std::optional<Candidate> best;
    if (challenger.slot.CanShow()) best = {&challenger, true, challenger.floor};
    if (const AdFormat format = challenger.slot.format; maxMediation.IsReady(format)) {
        // On equal values the network ad stays the choice.
        if (!best || maxMediation.Value(format) > best->value) best = {&challenger, false, maxMediation.Value(format)};
    }
    return best;
}

void AdmobVsMaxMediationManager::Show(const Candidate& candidate) {
    const NetworkAdSlot& slot = candidate.challenger->slot;
    candidate.isNetwork ? slot.Show() : maxMediation.Show(slot.format);
}

void AdmobVsMaxMediationManager::ShowForceAds() {
    // Throws when neither SDK has an interstitial, so readiness must be checked before the call.
    Show(Best(interstitial).value());
    FirebaseEvent::LogFAADsCount();
}

void AdmobVsMaxMediationManager::ShowRewarded() {
    const std::optional<Candidate> proper = Best(rewarded);
    const std::optional<Candidate> standIn = Best(interstitial);
    // The rewarded ad must be worth strictly more. On a tie the interstitial is shown.
    if (proper && (!standIn || proper->value > standIn->value)) {
        countDestroyRWLessFA = 0;
        Show(*proper);
        FirebaseEvent::LogRwADsCount();
        return;
    }

    // A `proper` that gets this far implies a `standIn`, so the dereference holds. Against an
    // interstitial worth 10, a rewarded ad worth 8 is replaced and one worth 9.5 is kept.
    if (proper && proper->value / standIn->value < kPoorShare && countDestroyRWLessFA < kMostRefreshes) {
        ++countDestroyRWLessFA;
        // Challenge skips a slot that can show, so the slot is emptied first. When the mediation
        // SDK's new ad arrives, `onLoaded` can then fill it again.
        rewarded.slot.Destroy();
        maxMediation.Load(AdFormat::rewarded);
    }
    // An interstitial brings no reward of its own, so the reward is tied to its closing before it
    // is shown.
    ads.RewardOnClose();
    Show(standIn.value());
    FirebaseEvent::LogRwFAADsCount();
}

bool AdmobVsMaxMediationManager::IsOpenAdReady() const {
    // ShowOpenAd makes the same choice, and the two must stay in step, or the ad found ready would
    // not be the one shown.
    return ads.Config().typeOpenAds == 0 ? maxMediation.IsReady(AdFormat::appopen) : appOpenAdAdmob.CanShow();
}

void AdmobVsMaxMediationManager::ShowOpenAd() {
    ads.Config().typeOpenAds == 0 ? maxMediation.Show(AdFormat::appopen) : appOpenAdAdmob.Show();
}

} // namespace ribbon
