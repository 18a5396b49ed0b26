#pragma once

#include "engine/data/Json.h"
#include "platform/AdFormat.h"
#include "platform/Device.h"

namespace ribbon::platform {

/// How one local service behaves.
struct LocalBehaviour {
    float delay = 0;       ///< seconds before each answer
    bool fail = false;     ///< its initialisation, fetch or request fails
    bool failShow = false; ///< what it has made ready fails to open
    bool noFill = false;   ///< it has no ads

    void Describe(Fields& fields) { fields("delay", delay)("fail", fail)("failShow", failShow)("noFill", noFill); }
};

/// US dollars for one impression. A rewarded ad pays most, or an interstitial would always be shown in its place.
struct LocalRevenues {
    double interstitial = 0.004;
    double rewarded = 0.012;
    double appopen = 0.003;
    double banner = 0.0002;
    double native = 0.0005;

    double Of(AdFormat format) const;
    void Describe(Fields& fields);
};

/// The contents of services.json in the data folder. Whatever is missing or unreadable keeps its default.
struct LocalSettings {
    LocalBehaviour mediation, network, nativeAds, remoteConfig, review;
    LocalRevenues revenues;
    std::vector<std::string> noFillUnits; ///< ad units that never fill, to watch a waterfall step down
    std::string adSdkKey;
    SystemLanguage language = SystemLanguage::English;
    bool gdpr = false;
    bool openedFromNotification = false;

    bool Fills(const LocalBehaviour& sdk, const std::string& unitId) const;
    void Describe(Fields& fields);
};

/// Dollars in the millionths that the SDKs count in.
int64_t ToMicros(double dollars);

} // namespace ribbon::platform
