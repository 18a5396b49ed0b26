/*
 * Ties the settings to their JSON names and works out fills and revenue from them.
 */
#include "platform/local/LocalSettings.h"

namespace ribbon::platform {

double LocalRevenues::Of(AdFormat format) const {
    // Indexed by the number of the format, so the order here must match that of AdFormat. A number
    // past the last entry makes at() throw.
    return std::array{interstitial, rewarded, appopen, banner}.at(static_cast<size_t>(format));
}

void LocalRevenues::Describe(Fields& fields) {
    fields("interstitial", interstitial)("rewarded", rewarded)("appopen", appopen)("banner", banner)("native", native);
}

bool LocalSettings::Fills(const LocalBehaviour& sdk, const std::string& unitId) const {
    return !sdk.noFill && !unitId.empty() && std::ranges::find(noFillUnits, unitId) == noFillUnits.end();
}

void LocalSettings::Describe(Fields& fields) {
    fields("mediation", mediation)("network", network)("nativeAds", nativeAds)("remoteConfig", remoteConfig);
    fields("review", review)("revenues", revenues)("noFillUnits", noFillUnits)("adSdkKey", adSdkKey);
    fields("language", language)("gdpr", gdpr)("openedFromNotification", openedFromNotification);
}

int64_t ToMicros(double dollars) {
    // Clamping first turns a negative amount into 0 and keeps the product well inside 64 bits. For
    // example, 0.0002 dollars gives 200.
    return std::llround(std::clamp(dollars, 0.0, 1e9) * 1e6);
}

} // namespace ribbon::platform
