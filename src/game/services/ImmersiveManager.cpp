/*
 * Gives each native ad place a holder, fetches its first ad and keeps it supplied: an impression
 * schedules the next fetch, and a payment is reported as revenue.
 */
#include "game/services/ImmersiveManager.h"

#include "game/services/FirebaseEvent.h"
#include "game/services/Platform.h"

namespace ribbon {
namespace {

constexpr float kRefetchSeconds = 15;

} // namespace

void ImmersiveManager::LateAwake() {
    for (Place& place : places) {
        place.holder = Platform().nativeAds.CreateHolder();
        place.holder->impression.Connect(*this, [this, &place] {
            // A further impression restarts the wait, so one place never has two fetches pending.
            place.refetch.Stop();
            place.refetch = AfterUnscaled(kRefetchSeconds, [&place] { place.holder->Fetch(); });
        });
        place.holder->paid.Connect(*this, [](int64_t micros) {
            FirebaseEvent::LogEventAdsImpresstionImmersive(FirebaseEvent::FromMicros(micros));
        });
        place.holder->Fetch();
    }
}

} // namespace ribbon
