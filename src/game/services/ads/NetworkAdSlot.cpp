/*
 * Loads and holds one network ad at a time and turns its events into log lines, revenue reports
 * and calls to the facade. Each ad that arrives gets its own set of handlers in Listen. Closing
 * and failing to open both lead to End, which tells the owner and then the facade.
 */
#include "game/services/ads/NetworkAdSlot.h"

#include "engine/core/Log.h"
#include "game/services/FirebaseEvent.h"
#include "game/services/Platform.h"
#include "game/services/ads/AdsControl.h"

namespace ribbon {

using platform::AdFormat;

namespace {

/// The SDK's own words, whose capitals differ from kind to kind.
const char* LoadFailureNoun(AdFormat format) {
    if (format == AdFormat::rewarded) return "Rewarded";
    return format == AdFormat::appopen ? "app open" : "interstitial";
}

} // namespace

void NetworkAdSlot::Load(const std::string& unitId, std::function<void(bool)> done) {
    // A call during a running load is dropped together with its `done`, which is then never
    // called. The check precedes Destroy, so a refused call leaves the slot as it was.
    if (std::exchange(isLoading, true)) return;
    Destroy();
    if (format == AdFormat::rewarded) Log::Debug("Loading the rewarded ad.");
    const auto receive = [this, done = std::move(done)](std::shared_ptr<platform::NetworkAd> loaded,
                                                        const std::string& error) {
        // Cleared before `done` runs, so that `done` may start the next load in this same slot.
        isLoading = false;
        ad = std::move(loaded);
        if (ad) {
            Log::Debug("{} ad loaded with response : {}", Noun(), ad->ResponseInfo());
            Listen();
        } else {
            Log::Error("{} ad failed to load an ad with error : {}", LoadFailureNoun(format), error);
        }
        // The ad is already in place and listened to, so the receiver may test CanShow or show it
        // right away.
        if (done) done(ad != nullptr);
    };
    Platform().network.Load(format, unitId, Guard(receive));
}

void NetworkAdSlot::Listen() {
    ad->opened.Connect(*this, [this] { Log::Debug("{} ad full screen content opened.", Noun()); });
    ad->impression.Connect(*this, [this] { Log::Debug("{} ad recorded an impression.", Noun()); });
    ad->clicked.Connect(*this, [this] { Log::Debug("{} ad was clicked.", Noun()); });
    // Only marks the reward as earned; the game's action waits for the facade's next update.
    ad->rewarded.Connect(*this, [this] { ads.OnRewardEarned(); });
    ad->paid.Connect(*this, [this](const platform::AdPayment& payment) {
        if (format == AdFormat::appopen) Log::Debug("App open ad paid {} {}.", payment.micros, payment.currency);
        FirebaseEvent::LogEventAdsImpresstion(AdRevenueSourceAdjust::admob_sdk, "", NameOf(format),
                                              FirebaseEvent::FromMicros(payment.micros), adSource);
    });
    ad->closed.Connect(*this, [this] {
        Log::Debug("{} ad full screen content closed.", Noun());
        End(true);
    });
    ad->failed.Connect(*this, [this](const std::string& error) {
        Log::Error("{} ad failed to open full screen content with error : {}", Noun(), error);
        // A failed opening must be reported too, or the facade would keep the screen taken and
        // refuse every later full-screen ad.
        End(false);
    });
}

void NetworkAdSlot::End(bool wasShown) {
    // The owner goes first and can begin loading a replacement before the facade frees the screen
    // and perhaps runs the game's action.
    onEnded();
    ads.OnAdEnded(format, wasShown);
}

const char* NetworkAdSlot::Noun() const {
    if (format == AdFormat::appopen) return "App open";
    return format == AdFormat::rewarded ? "Rewarded" : "Interstitial";
}

} // namespace ribbon
