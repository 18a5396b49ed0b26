/*
 * Reports ad displays and earnings straight to the platform services, without the user properties
 * that FirebaseCtrl sets. One paid impression becomes two analytics events, whose values are
 * scaled by separate remote multipliers, and one attribution record with the plain revenue.
 */
#include "game/services/FirebaseEvent.h"

#include "game/services/Platform.h"
#include "game/services/RemoteConfigController.h"
#include "platform/Analytics.h"
#include "platform/Attribution.h"

namespace ribbon::FirebaseEvent {

void LogFAADsCount() {
    Platform().analytics.LogEvent("show_FA_ads", {});
}

void LogRwADsCount() {
    Platform().analytics.LogEvent("show_rw_ads", {});
}

void LogRwFAADsCount() {
    Platform().analytics.LogEvent("show_rwfa_ads", {});
}

void LogEventAdsImpresstion(AdRevenueSourceAdjust source, const std::string& adsUnitName, const std::string& adFormat,
                            double adRev, const std::string& adNetwork) {
    const RemoteConfigController& mirror = RemoteConfigController::Instance();
    // This leaves before the attribution call too. The impression is dropped, not kept for later.
    if (mirror.IsFetching()) return;

    // The multiplier changes only the reported value: revenue of 0.002 with a multiplier of 10 is
    // sent as 0.02.
    const auto send = [&](const char* event, int multiplier) {
        Platform().analytics.LogEvent(event, {{"ad_platform", NameOf(source)},
                                              {"ad_unit_name", adsUnitName},
                                              {"ad_format", adFormat},
                                              {"value", multiplier * adRev},
                                              {"currency", "USD"},
                                              {"ad_source", adNetwork}});
    };
    send("ad_impression", mirror.values.value_impress_ads);
    send("super_impression_ads", mirror.values.value_super_impression_ads);
    // Attribution gets the revenue unscaled, so its sums can differ from those in analytics.
    Platform().attribution.TrackAdRevenue({NameOf(source), adRev, "USD", adFormat});
}

void LogEventAdsImpresstionImmersive(double adRev) {
    constexpr auto kSource = AdRevenueSourceAdjust::tradplus_sdk;
    // There is no unit name to pass on, and the source's name stands for the network as well.
    LogEventAdsImpresstion(kSource, "", NameOf(AdFormatAdjust::immersive), adRev, NameOf(kSource));
}

} // namespace ribbon::FirebaseEvent
