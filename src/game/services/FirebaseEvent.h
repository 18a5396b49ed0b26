#pragma once

#include "game/services/AnalyticsEnums.h"

/// The ad revenue reporter: it counts the full-screen ads that are shown, and tells analytics and attribution what
/// each impression earned.
namespace ribbon::FirebaseEvent {

void LogFAADsCount();
void LogRwADsCount();
/// An interstitial was shown in place of a rewarded ad.
void LogRwFAADsCount();

/// `adRev` is in US dollars. Nothing is reported while the remote multipliers are being fetched.
void LogEventAdsImpresstion(AdRevenueSourceAdjust source, const std::string& adsUnitName, const std::string& adFormat,
                            double adRev, const std::string& adNetwork);
void LogEventAdsImpresstionImmersive(double adRev);

inline double FromMicros(int64_t micros) {
    return static_cast<double>(micros) / 1e6;
}

} // namespace ribbon::FirebaseEvent
