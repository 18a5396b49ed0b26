/*
 * Acts out an ad mediation SDK from the local settings. `Load` records a filled unit in `ready`,
 * `Show` uses that record up, and results reach listeners as signals raised through `Later`.
 * Full-screen ads go to a `LocalAd` screen, while a banner is filled straight from the answer to
 * its load.
 */
#include "platform/local/LocalAdMediation.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "platform/local/LocalAd.h"
#include "platform/local/LocalBanner.h"

namespace ribbon::platform {
namespace {

constexpr const char* kSource = "ad mediation";

} // namespace

LocalAdMediation::LocalAdMediation(Node& node, const LocalSettings& settings, LocalAd& screen)
    : LocalService(node, settings), screen(screen), banner(node.GetScene().AddScreen<LocalBanner>(kSource)) {}

void LocalAdMediation::Initialize(const std::string& /*sdkKey*/, std::function<void(bool)> done) {
    Later([this, done = std::move(done)] { done(!settings.mediation.fail); }, settings.mediation.delay);
}

void LocalAdMediation::Load(AdFormat format, const std::string& unitId) {
    const auto answer = [this, ad = Describe(format, unitId)] {
        // The settings are asked when the answer falls due, not when the load is requested.
        if (!settings.Fills(settings.mediation, ad.unitId)) return loadFailed(ad.format, "NoFill");
        // `ready` is a set, so loading a unit twice before it is shown still allows one showing.
        ready.emplace(ad.format, ad.unitId);
        if (ad.format == AdFormat::banner) banner.Fill(Raiser(paid, ad));
        loaded(ad);
    };
    Later(answer, settings.mediation.delay);
}

void LocalAdMediation::Show(AdFormat format, const std::string& unitId) {
    const MediatedAd ad = Describe(format, unitId);
    // The record goes first, so a showing that fails after it still costs the ad, and the unit
    // must be loaded again.
    const bool opens = ready.erase({format, unitId}) > 0 && !settings.mediation.failShow &&
                       screen.Present({format, kSource, Raiser(rewarded, ad), Raiser(hidden, ad)});
    // Posted even on failure, so `Show` returns before its caller hears either outcome.
    Later([this, ad, opens] {
        if (!opens) return displayFailed(ad.format, "DisplayFailed");
        displayed(ad);
        paid(ad);
    });
}

void LocalAdMediation::SetBannerExtra(const std::string& name, const std::string& value) {
    Log::Debug("Banner parameter {} = {}", name, value);
}

void LocalAdMediation::SetBannerShown(bool shown) {
    banner.SetWanted(shown);
}

void LocalAdMediation::ShowConsentFlow() {
    Log::Info("Consent flow: nothing leaves this computer, so there is nothing to ask");
}

MediatedAd LocalAdMediation::Describe(AdFormat format, const std::string& unitId) const {
    return {format, unitId, NameOf(format), "local", settings.revenues.Of(format)};
}

Action LocalAdMediation::Raiser(const Signal<const MediatedAd&>& event, const MediatedAd& ad) const {
    // The signal is captured by reference and must outlive the call; the ad is copied, since the
    // caller's own may be a local.
    return [this, &event, ad] { Later([&event, ad] { event(ad); }); };
}

} // namespace ribbon::platform
